#pragma once

#include <span>

#include "Game/Core/LevelDifficulty.h"

namespace parlor::closetsort {

// What one level of the shipped sequence is made of. The generator turns a recipe and a seed
// into a board: `Columns` stacks of three-cell shelves holding `Shelves` shelves in all (each
// stack at least one, none taller than `MaxStack`), `Kinds` item kinds in triples filling every
// cell but `EmptyCells` (all on ordinary shelves), `Boxes` of the items above a stack's bottom
// shelf in boxes, and `HiddenShelves` curtained and `LockedShelves` glass shelves above a stack's
// bottom.
struct ClosetSortLevelRecipe {
    enum class Tutorial {
        None,
        // The hand-made first level: the hand shows one swap that makes a run, the player finds
        // the second.
        FirstMove,
    };

    int Columns = 3;
    int Shelves = 3;
    int Kinds = 2;
    int EmptyCells = 3;
    int Boxes = 0;
    int HiddenShelves = 0;
    int LockedShelves = 0;
    int MaxStack = 4;
    LevelDifficulty Label = LevelDifficulty::Normal;
    Tutorial Steps = Tutorial::None;

    // The recipes of the shipped sequence, first level first.
    static std::span<const ClosetSortLevelRecipe> Sequence();
};

}  // namespace parlor::closetsort
