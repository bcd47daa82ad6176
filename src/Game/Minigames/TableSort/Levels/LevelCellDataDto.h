#pragma once

#include <optional>

#include "Game/Minigames/TableSort/Levels/BoardElementType.h"
#include "Game/Minigames/TableSort/Levels/ItemDataDto.h"
#include "Game/Minigames/TableSort/Levels/SpawnerDataDto.h"
#include "Utilities/Vector2Int.h"

namespace parlor::tablesort {

// One cell of a table-sort level file: its place (row 0 at the top), its kind and the record
// that kind needs: "item_data" for Item and HiddenItem, "spawner_data" for Spawner. A record
// the file leaves out stays empty, so the level check can refuse the cell rather than read it
// as something else.
struct LevelCellDataDto {
    int X = 0;
    int Y = 0;
    BoardElementType Type = BoardElementType::Empty;
    std::optional<ItemDataDto> ItemData;
    std::optional<SpawnerDataDto> SpawnerData;

    Vector2Int Position() const { return {X, Y}; }

    friend bool operator==(const LevelCellDataDto&, const LevelCellDataDto&) = default;

    template <class V>
    void Fields(V& v) {
        v("x", X);
        v("y", Y);
        v("type", Type);
        v("item_data", ItemData);
        v("spawner_data", SpawnerData);
    }
};

}  // namespace parlor::tablesort
