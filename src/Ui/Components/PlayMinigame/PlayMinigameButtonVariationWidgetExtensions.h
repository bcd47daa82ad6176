/*
 * Creates a play button look from its prefab and gives it its callback and level index.
 */
#pragma once

#include <functional>
#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/PlayMinigame/PlayMinigameButtonVariationWidget.h"

namespace parlor {

class PlayMinigameButtonVariationWidgetExtensions {
public:
    // The level index is zero-based; the widget adds one for display. An empty callback is allowed
    // and makes a tap do nothing.
    static engine::Task<PlayMinigameButtonVariationWidget*> InstantiateSetupAsync(
        Prefab<PlayMinigameButtonVariationWidget> widgetPrefab, IPrefabFactoryService& prefabFactory, engine::Vector3 globalPosition,
        engine::GameObject* parent, std::function<void()> buttonClicked, std::int32_t levelIndex) {
        return prefabFactory.InstantiateSetupAsync<PlayMinigameButtonVariationWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [buttonClicked = std::move(buttonClicked), levelIndex](PlayMinigameButtonVariationWidget& widget) {
                // The captured callback is constant inside this lambda, so it is copied into the
                // widget and the lambda keeps its own.
                widget.Setup(buttonClicked, levelIndex);
            });
    }
};

}  // namespace parlor
