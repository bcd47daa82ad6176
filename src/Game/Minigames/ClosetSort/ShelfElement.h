#pragma once

#include "Game/Minigames/ClosetSort/ShelfElementType.h"
#include "Game/Minigames/ClosetSort/ShelfItemData.h"

namespace parlor::closetsort {

// One cell of a shelf: its kind and item. An emptied cell is Empty with item id 0, so two empty
// cells always compare equal.
struct ShelfElement {
    ShelfElementType Type = ShelfElementType::Empty;
    ShelfItemData Data;

    static constexpr ShelfElement Empty() { return {}; }
    static constexpr ShelfElement Item(GameItem id) { return {ShelfElementType::Item, {id}}; }
    static constexpr ShelfElement Hidden(GameItem id) { return {ShelfElementType::HiddenItem, {id}}; }

    ShelfElementType ElementType() const { return Type; }
    const ShelfItemData& ItemData() const { return Data; }
    bool IsEmpty() const { return Type == ShelfElementType::Empty; }

    friend bool operator==(const ShelfElement&, const ShelfElement&) = default;

    template <class V>
    void Fields(V& v) {
        v("type", Type);
        v("item_data", Data);
    }
};

}  // namespace parlor::closetsort
