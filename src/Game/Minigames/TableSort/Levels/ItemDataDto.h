/*
 * Holds the value that decides whether two muffins match, with equality, hash and JSON fields all
 * built on the same two members.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "Game/Minigames/TableSort/Levels/ItemColor.h"
#include "Game/Minigames/TableSort/Levels/ItemType.h"

namespace parlor::tablesort {

// A muffin's kind: muffins of equal kind match in the panel.
struct ItemDataDto {
    ItemType Id = ItemType::Cupcake;
    ItemColor Color = ItemColor::Orange;

    friend bool operator==(const ItemDataDto&, const ItemDataDto&) = default;

    template <class V>
    void Fields(V& v) {
        v("id", Id);
        v("color", Color);
    }
};

}  // namespace parlor::tablesort

template <>
struct std::hash<parlor::tablesort::ItemDataDto> {
    // The type fills the upper 32 bits and the colour the lower ones; the unsigned cast keeps a
    // negative colour from spreading into the type's half.
    std::size_t operator()(const parlor::tablesort::ItemDataDto& kind) const noexcept {
        return std::hash<std::int64_t>()((static_cast<std::int64_t>(kind.Id) << 32) ^ static_cast<std::uint32_t>(kind.Color));
    }
};
