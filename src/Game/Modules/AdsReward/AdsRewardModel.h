#pragma once

#include <vector>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Modules/AdsReward/AdRewardSlotId.h"
#include "Game/Modules/Inventory/ResourceCollection.h"

namespace parlor {

// The rewards a rewarded ad would grant for one slot.
struct AdsRewardSlotEntry {
    AdRewardSlotId SlotId = AdRewardSlotId::TestOrCheat;
    ResourceCollection Rewards;

    template <class V>
    void Fields(V& v) {
        v("SlotId", SlotId);
        v("Rewards", Rewards);
    }
};

// The pending rewarded-ad slots, at most one per slot id, in the order they were created.
class AdsRewardModel : public VTModel {
public:
    std::vector<AdsRewardSlotEntry> RewardedAdSlots;

    template <class V>
    void Fields(V& v) {
        v("RewardedAdSlots", RewardedAdSlots);
    }
};

}  // namespace parlor
