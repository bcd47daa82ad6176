#pragma once

#include <cstdint>

#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "Game/Minigames/TripleMatch/Levels/TRMVector3.h"

namespace parlor::triplematch {

// One item of a level's pile, in spawn order.
struct ItemDto {
    TRMGameItemType ItemType = TRMGameItemType::Item1;
    // The generator's layer; play ignores it.
    std::int32_t Layer = 0;
    // The start position, an offset from the play field's origin.
    TRMVector3 Position;

    template <class V>
    void Fields(V& v) {
        v("item_type", ItemType);
        v("layer", Layer);
        v("position", Position);
    }
};

}  // namespace parlor::triplematch
