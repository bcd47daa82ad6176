/*
 * Has the prefab factory build a reward sequence widget and gives it a callback that sets the
 * rewards on the new widget.
 */
#pragma once

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"

namespace parlor {

class RewardSequenceWidgetExtensions {
public:
    static engine::Task<RewardSequenceWidget*> InstantiateSetupAsync(Prefab<RewardSequenceWidget> widgetPrefab,
                                                                      IPrefabFactoryService& prefabFactory,
                                                                      engine::Vector3 globalPosition, engine::GameObject* parent,
                                                                      ResourceCollection rewards) {
        // The callback owns the rewards until the factory calls it. Setup builds the sequence but
        // does not play it, so whoever receives the widget still has to call PlaySequence.
        return prefabFactory.InstantiateSetupAsync<RewardSequenceWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [rewards = std::move(rewards)](RewardSequenceWidget& widget) { widget.Setup(rewards); });
    }
};

}  // namespace parlor
