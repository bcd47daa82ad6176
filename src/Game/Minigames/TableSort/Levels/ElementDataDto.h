#pragma once

#include <optional>

#include "Game/Minigames/TableSort/Levels/BoardElementType.h"
#include "Game/Minigames/TableSort/Levels/ItemDataDto.h"

namespace parlor::tablesort {

// A muffin waiting in a dispenser. Its type is written as Item and not read by the game; a file
// without "item_data" leaves it empty, and the level check refuses it.
struct ElementDataDto {
    BoardElementType Type = BoardElementType::Item;
    std::optional<ItemDataDto> ItemData;

    friend bool operator==(const ElementDataDto&, const ElementDataDto&) = default;

    template <class V>
    void Fields(V& v) {
        v("type", Type);
        v("item_data", ItemData);
    }
};

}  // namespace parlor::tablesort
