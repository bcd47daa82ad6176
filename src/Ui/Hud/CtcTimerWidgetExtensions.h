/*
 * Builds a countdown widget through the prefab factory and passes the clock's four values to its
 * Setup inside the factory's setup callback, so callers make one asynchronous call instead of two
 * steps.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Hud/CtcTimerWidget.h"

namespace parlor {

class CtcTimerWidgetExtensions {
public:
    // Made through the factory, then set up with the clock.
    static engine::Task<CtcTimerWidget*> InstantiateSetupAsync(Prefab<CtcTimerWidget> prefab, IPrefabFactoryService& factory,
                                                               engine::Vector3 globalPosition, engine::GameObject* parent,
                                                               std::int32_t totalTimeInSeconds, std::int32_t remainingTimeInSeconds,
                                                               bool hasTimeLimit, bool hasTimerStarted) {
        // The four clock values are captured by copy, so the callback stays valid even if the
        // factory runs it after this function has returned.
        return factory.InstantiateSetupAsync<CtcTimerWidget>(
            std::move(prefab), globalPosition, parent,
            [totalTimeInSeconds, remainingTimeInSeconds, hasTimeLimit, hasTimerStarted](CtcTimerWidget& widget) {
                widget.Setup(totalTimeInSeconds, remainingTimeInSeconds, hasTimeLimit, hasTimerStarted);
            });
    }
};

}  // namespace parlor
