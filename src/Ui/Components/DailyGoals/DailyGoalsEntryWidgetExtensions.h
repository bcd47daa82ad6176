/*
 * Creates a goal entry through the prefab factory and passes its parameters in the factory's
 * set-up callback, so one awaited task covers both making and filling it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/DailyGoals/DailyGoalsEntryWidget.h"

namespace parlor {

class DailyGoalsEntryWidgetExtensions {
public:
    static engine::Task<DailyGoalsEntryWidget*> InstantiateSetupAsync(Prefab<DailyGoalsEntryWidget> widgetPrefab,
                                                                      IPrefabFactoryService& prefabFactory, engine::Vector3 globalPosition,
                                                                      engine::GameObject* parent, std::optional<DGEActiveGoalData> goalData,
                                                                      std::int32_t deltaProgress, bool autoAnimate, bool showShortTexts) {
        return prefabFactory.InstantiateSetupAsync<DailyGoalsEntryWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [goalData = std::move(goalData), deltaProgress, autoAnimate, showShortTexts](DailyGoalsEntryWidget& widget) {
                // The captures are const in this non-mutable lambda, so Setup gets a copy of the
                // goal and the closure keeps its own, independent of the caller's arguments.
                widget.Setup(goalData, deltaProgress, autoAnimate, showShortTexts);
            });
    }
};

}  // namespace parlor
