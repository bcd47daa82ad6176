/*
 * Creates a rewarded-ad button through the prefab factory and prepares it with a callback that
 * runs the widget's Setup with the slot and the optional reward override. The caller awaits the
 * returned task to get the widget.
 */
#pragma once

#include <optional>
#include <utility>

#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Components/Ads/RewardedAdButtonWidget.h"

namespace parlor {

class RewardedAdButtonWidgetExtensions {
public:
    static engine::Task<RewardedAdButtonWidget*> InstantiateSetupAsync(Prefab<RewardedAdButtonWidget> widgetPrefab,
                                                                       IPrefabFactoryService& prefabFactory, engine::Vector3 globalPosition,
                                                                       engine::GameObject* parent, AdRewardSlotId slotId,
                                                                       std::optional<ResourceCollection> buttonVisualRewardsOverride) {
        // The override is moved into the callback, which then owns it, so it stays valid after
        // this function has returned with the task still pending.
        return prefabFactory.InstantiateSetupAsync<RewardedAdButtonWidget>(
            std::move(widgetPrefab), globalPosition, parent,
            [slotId, rewards = std::move(buttonVisualRewardsOverride)](RewardedAdButtonWidget& widget) { widget.Setup(slotId, rewards); });
    }
};

}  // namespace parlor
