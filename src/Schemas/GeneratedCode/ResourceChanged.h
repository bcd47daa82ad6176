#pragma once

#include <cstdint>

namespace parlor {

// The analytics record of a change of resources. For now only the source that every grant and
// spend of resources passes; the record's fields come with the analytics schemas.
struct ResourceChanged {
    enum class Source : std::int32_t {
        AdReward = 0,
        BoosterPurchase = 1,
        BoosterUsed = 2,
        Cheat = 3,
        DailyGoalReward = 4,
        IapPurchase = 5,
        InfiniteLifeGift = 6,
        LevelReward = 7,
        LivesRefill = 8,
        NewPlayerGrant = 9,
        PlayOn = 10,
        StarGallery = 11,
    };
};

}  // namespace parlor
