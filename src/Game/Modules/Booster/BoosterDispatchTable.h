#pragma once

#include <span>
#include <string_view>

#include "Game/Core/MiniGameType.h"
#include "Utilities/SerializableGuid.h"

namespace parlor {

// Which booster command of which command-based game a booster becomes.
struct BoosterDispatchTable {
    enum class Condition {
        None,
        // The booster's config is an AddExtraTimeBoosterConfig; its seconds are handed on.
        ExtraTimeConfig,
        // The booster's resource has a DurationResourceTrait; its duration is handed on.
        DurationTrait,
    };
    struct Row {
        MiniGameType Game;
        SerializableGuid Booster;
        Condition When;
        // The game command's class name, under which the game registers its Get operation.
        std::string_view CommandName;
    };

    static std::span<const Row> Rows();
    // The games that take boosters as commands of their own; the older games run effects instead.
    static bool IsCommandBasedGame(MiniGameType game);
    // The games without any booster handling: a booster there is a programming error.
    static bool HasNoBoosterHandling(MiniGameType game) { return game == MiniGameType::ColumnSortExt; }
};

}  // namespace parlor
