/*
 * Creates the widget from its prefab through the prefab factory, passing on the position and
 * parent, and gives the factory a callback that calls Setup. Setup only sets empty params, so it
 * supplies none of the views a play uses.
 */
#pragma once

#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Screens/LevelWin/WinPopupRewardMultiplySequenceWidget.h"

namespace parlor {

class WinPopupRewardMultiplySequenceWidgetExtensions {
public:
    static engine::Task<WinPopupRewardMultiplySequenceWidget*> InstantiateSetupAsync(
        Prefab<WinPopupRewardMultiplySequenceWidget> widgetPrefab, IPrefabFactoryService& prefabFactory, engine::Vector3 globalPosition,
        engine::GameObject* parent) {
        return prefabFactory.InstantiateSetupAsync<WinPopupRewardMultiplySequenceWidget>(
            std::move(widgetPrefab), globalPosition, parent, [](WinPopupRewardMultiplySequenceWidget& widget) { widget.Setup(); });
    }
};

}  // namespace parlor
