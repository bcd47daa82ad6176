/*
 * Creates the two-choice widget from a prefab and hands it its games and callbacks in one call.
 */
#pragma once

#include <functional>
#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidget.h"

namespace parlor {

class MinigameUnlockDecisionWidgetExtensions {
public:
    // The parameters are taken by value, so the caller's own callbacks need not outlive the call.
    static engine::Task<MinigameUnlockDecisionWidget*> InstantiateSetupAsync(
        Prefab<MinigameUnlockDecisionWidget> widgetPrefab, IPrefabFactoryService& prefabFactory, engine::Vector3 globalPosition,
        engine::GameObject* parent, MiniGameType keepGoingMinigameType, std::function<void()> keepGoingAction,
        MiniGameType tryNewMinigameType, std::function<void()> tryNewAction) {
        // The capture copies both callbacks and game types, because the set-up may run after this
        // function has returned.
        return prefabFactory.InstantiateSetupAsync<MinigameUnlockDecisionWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [=](MinigameUnlockDecisionWidget& widget) { widget.Setup(keepGoingMinigameType, keepGoingAction, tryNewMinigameType, tryNewAction); });
    }
};

}  // namespace parlor
