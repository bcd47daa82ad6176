#pragma once

#include "Game/Minigames/ColumnSort/RodItemData.h"
#include "Game/Minigames/ColumnSortExt/RodItemConfigReference.h"

namespace parlor::columnsortext {

// The item kind of each piece of the column-sort level format: one RodItemConfig per piece and
// colour, whose fixed GUID the shipped config assets carry.
struct ColumnSortExtItemKinds {
    // The kind of a piece of a known colour (never Random).
    static RodItemConfigReference KindOf(const columnsort::RodItemData& piece);
    // The piece a kind stands for; false for a kind that is none of them.
    static bool TryGetPiece(const RodItemConfigReference& kind, columnsort::RodItemData& piece);
};

}  // namespace parlor::columnsortext
