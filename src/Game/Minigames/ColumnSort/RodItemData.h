#pragma once

#include "Game/Minigames/ColumnSort/RodItem.h"
#include "Game/Minigames/ColumnSort/RodItemColor.h"

namespace parlor::columnsort {

// A piece: its kind and colour. Two pieces are equal when both are.
struct RodItemData {
    RodItem Id = RodItem::Donut;
    RodItemColor Color = RodItemColor::Blue;

    friend bool operator==(const RodItemData&, const RodItemData&) = default;

    template <class V>
    void Fields(V& v) {
        v("id", Id);
        v("color", Color);
    }
};

}  // namespace parlor::columnsort
