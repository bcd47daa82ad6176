#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Modules/AdsReward/AdRewardSlotId.h"

namespace parlor {

// The total levels won from which a reward slot's ad is granted.
struct AdThresholdData : VTData {
    AdRewardSlotId SlotId = AdRewardSlotId::TestOrCheat;
    std::int32_t Threshold = 0;

    template <class V>
    void Fields(V& v) {
        v("SlotId", SlotId);
        v("Threshold", Threshold);
    }
    friend bool operator==(const AdThresholdData& a, const AdThresholdData& b) {
        return a.SlotId == b.SlotId && a.Threshold == b.Threshold;
    }
};

}  // namespace parlor
