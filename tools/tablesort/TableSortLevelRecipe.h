#pragma once

#include <span>

#include "Game/Core/LevelDifficulty.h"

namespace parlor::tablesort {

// What one level of the shipped sequence is made of. The generator turns a recipe and a seed
// into a `Width` by `Height` board: `Walls` Ground cells above the exit row, `Dispensers`
// dispensers of `Queued` muffins each, `Triples` sets of three muffins in `Colors` colours (on
// the board and in the dispensers), `Boxes` of the board's muffins above the exit row in
// mystery boxes, and Empty cells for the rest.
struct TableSortLevelRecipe {
    enum class Tutorial {
        None,
        // The hand-made first level: the hand shows the taps of a first set.
        FirstMove,
    };

    int Width = 3;
    int Height = 3;
    int Colors = 3;
    int Triples = 3;
    int Walls = 0;
    int Boxes = 0;
    int Dispensers = 0;
    int Queued = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
    Tutorial Steps = Tutorial::None;

    // The recipes of the shipped sequence, first level first.
    static std::span<const TableSortLevelRecipe> Sequence();
};

}  // namespace parlor::tablesort
