#pragma once

#include <cstdint>

#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"

namespace parlor::triplematch {

// One objective of a level: how many items of a kind to collect.
struct ObjectiveDto {
    TRMGameItemType ItemType = TRMGameItemType::Item1;
    std::int32_t Count = 0;

    template <class V>
    void Fields(V& v) {
        v("item_type", ItemType);
        v("count", Count);
    }
};

}  // namespace parlor::triplematch
