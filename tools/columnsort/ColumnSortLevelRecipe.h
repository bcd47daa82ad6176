#pragma once

#include <span>

#include "Game/Core/LevelDifficulty.h"

namespace parlor::columnsort {

// What one level of the shipped sequence is made of. The generator turns a recipe and a seed
// into a board: `Colors` full rods of four random pieces, `EmptyRods` empty rods, `HiddenPieces`
// of the pieces below a rod's top hidden, `VeiledRods` of the full rods under a random veil and
// `FrozenRods` empty frozen rods.
struct ColumnSortLevelRecipe {
    enum class Tutorial {
        None,
        // The hand-made first level: the hand shows one move, then the marks guide the rest.
        FirstMove,
        // The marks that show where a lifted run may go, from the first tap on.
        PossibleRods,
    };

    int Colors = 3;
    int EmptyRods = 2;
    int HiddenPieces = 0;
    int VeiledRods = 0;
    int FrozenRods = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
    Tutorial Steps = Tutorial::None;

    // The recipes of the shipped sequence, first level first.
    static std::span<const ColumnSortLevelRecipe> Sequence();
};

}  // namespace parlor::columnsort
