/*
 * Creates the level button widget from its prefab and tells it which mini-game to play.
 */
#pragma once

#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"

namespace parlor {

class PlayMinigameLevelButtonWidgetExtensions {
public:
    // The caller can connect to the widget's Clicked signal once the task has delivered it; no
    // click callback is passed in here.
    static engine::Task<PlayMinigameLevelButtonWidget*> InstantiateSetupAsync(Prefab<PlayMinigameLevelButtonWidget> widgetPrefab,
                                                                             IPrefabFactoryService& prefabFactory,
                                                                             engine::Vector3 globalPosition,
                                                                             engine::GameObject* parent, MiniGameType miniGameType) {
        // Setup changes the parameters, and that is what queues the building of the button's look.
        return prefabFactory.InstantiateSetupAsync<PlayMinigameLevelButtonWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [miniGameType](PlayMinigameLevelButtonWidget& widget) { widget.Setup(miniGameType); });
    }
};

}  // namespace parlor
