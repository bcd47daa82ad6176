#pragma once

#include "Game/Minigames/ClosetSort/GameItem.h"

namespace parlor::closetsort {

// The item in a cell; for a hidden item, the item inside the box.
struct ShelfItemData {
    closetsort::GameItem Id = closetsort::GameItem::Item1;

    closetsort::GameItem GameItem() const { return Id; }

    friend bool operator==(const ShelfItemData&, const ShelfItemData&) = default;

    template <class V>
    void Fields(V& v) {
        v("id", Id);
    }
};

}  // namespace parlor::closetsort
