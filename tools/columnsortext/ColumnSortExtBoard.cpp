/*
 * Wraps a vector of rods for the level tools and leaves each question about moves or completion to
 * ColumnSortExtRules, while both factories only fill Rods, from a level's set-up or from a
 * container.
 */
#include "ColumnSortExtBoard.h"

#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtRules.h"
#include "Game/Minigames/ColumnSortExt/SetupColumnSortExtLevelCommand.h"

namespace parlor::columnsortext {

bool ColumnSortExtBoard::IsLevelSolved() const { return ColumnSortExtRules::FirstUnfinishedRod(Rods) < 0; }

bool ColumnSortExtBoard::IsLevelFailed() const {
    // A finished board may have no move left either, so it is ruled out before the search for
    // moves.
    if (IsLevelSolved()) return false;
    const int count = static_cast<int>(Rods.size());
    RodMovePlan plan;
    const char* reason = nullptr;
    // One allowed move settles the answer; plan and reason are filled by the calls and then
    // ignored.
    for (int from = 0; from < count; ++from)
        for (int to = 0; to < count; ++to)
            if (ColumnSortExtRules::CanMove(Rods, from, to, plan, reason)) return false;
    return true;
}

bool ColumnSortExtBoard::Move(int from, int to) { return ColumnSortExtRules::Play(Rods, from, to); }

std::optional<ColumnSortExtBoard> ColumnSortExtBoard::FromLevel(const columnsort::ColumnSortLevelData& level, std::string& reason) {
    ColumnSortExtBoard board;
    if (!SetupColumnSortExtLevelCommand::BuildRods(level, board.Rods, reason)) return std::nullopt;
    return board;
}

ColumnSortExtBoard ColumnSortExtBoard::FromContainer(const ColumnSortExtModelContainer& container) {
    ColumnSortExtBoard board;
    board.Rods = container.Rods;
    return board;
}

}  // namespace parlor::columnsortext
