#pragma once

#include "Game/Minigames/ColumnSort/RodElementType.h"
#include "Game/Minigames/ColumnSort/RodItemData.h"

namespace parlor::columnsort {

// One slot of a rod's record, or one piece of a rod in play (then never Empty). The piece data
// of an Empty slot means nothing.
struct RodElement {
    RodElementType ElementType = RodElementType::Empty;
    RodItemData ItemData;

    bool IsPiece() const { return ElementType == RodElementType::Item || ElementType == RodElementType::HiddenItem; }

    friend bool operator==(const RodElement&, const RodElement&) = default;

    template <class V>
    void Fields(V& v) {
        v("type", ElementType);
        v("item_data", ItemData);
    }
};

}  // namespace parlor::columnsort
