#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Minigames/ColumnSortExt/RodModel.h"

namespace parlor::columnsort {
class ColumnSortLevelData;
}

namespace parlor::columnsortext {

class ColumnSortExtModelContainer;

// A board of the extended column sort played by the game's own rules (ColumnSortExtRules, the
// rules of MoveRodItemCommand and its follow-ups) without a command service: the level tools'
// view of a level.
class ColumnSortExtBoard {
public:
    std::vector<RodModel> Rods;

    // Every rod completed or empty.
    bool IsLevelSolved() const;
    // Not solved and no move is allowed: nothing the player does changes the board any more.
    bool IsLevelFailed() const;
    // The move from rod `from` to rod `to` with its reveal and the covers it opens; false, with
    // the board unchanged, when the rules refuse it.
    bool Move(int from, int to);

    // The board the game's set-up gives the level; none, with the set-up's reason, when the game
    // would refuse it.
    static std::optional<ColumnSortExtBoard> FromLevel(const columnsort::ColumnSortLevelData& level, std::string& reason);
    // The level in play.
    static ColumnSortExtBoard FromContainer(const ColumnSortExtModelContainer& container);
};

}  // namespace parlor::columnsortext
