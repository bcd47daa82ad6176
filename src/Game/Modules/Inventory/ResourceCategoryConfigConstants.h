#pragma once

#include "Utilities/SerializableGuid.h"

namespace parlor {

// The categories the game tests for, equal to the ids of their config assets.
struct ResourceCategoryConfigConstants {
    // Every booster resource.
    static inline const SerializableGuid Booster{"bfde37bf8ad1e40b99fab020e62f8af4"};
    // Timed endless-life items: a grant adds infinite-lives time instead of an amount.
    static inline const SerializableGuid MinigameEndlessLife{"8cbd2d65016bd4466a5e7aa5b8d6e513"};
};

}  // namespace parlor
