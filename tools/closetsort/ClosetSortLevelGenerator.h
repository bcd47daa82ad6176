#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClosetSortLevelRecipe.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Minigames/ClosetSort/ClosetSortSolver.h"

namespace parlor::closetsort {

// One level the generator keeps: its record, the solver's proof and its difficulty.
struct GeneratedClosetSortLevel {
    std::shared_ptr<ClosetSortLevelData> Level;
    ClosetSortSolver::Result Proof;
    int Difficulty = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
};

// Makes closet-sort levels from recipes and seeds, keeping only boards the game's own level model
// accepts and the solver proves solvable. Everything random (stack heights, shelf kinds, which
// kinds, where each item and empty cell goes, which items are boxed) is drawn from one seeded
// generator, so a seed always gives the same level.
class ClosetSortLevelGenerator {
public:
    struct Options {
        int BaseSeed = 2027;
        // Seeds tried per level before giving up.
        int Attempts = 200;
        // Solvable boards gathered per level to choose from.
        int Candidates = 8;
        ClosetSortSolver::Options Solver;
    };

    // The options the shipped levels were made with.
    static Options Shipped() {
        Options options;
        options.Solver.StateBudget = 50000;
        options.Solver.Shorten = true;
        return options;
    }

    explicit ClosetSortLevelGenerator(Options options) : _options(options) {}

    // The level of `recipe` with this seed, or none when the board would start with a run or a
    // fall, is failed from the start, or is not proven solvable. Throws std::invalid_argument for
    // a recipe no board can follow.
    std::optional<GeneratedClosetSortLevel> Generate(const ClosetSortLevelRecipe& recipe, int seed, int levelNumber) const;
    // The first `count` levels of the recipe sequence. Each level takes, of its solvable
    // candidates, the easiest one not easier than the last normal level (the hardest when none
    // is), and a harder level the hardest. Throws std::runtime_error when a level finds no
    // solvable board, std::out_of_range for more levels than recipes.
    std::vector<GeneratedClosetSortLevel> GenerateSequence(int count) const;

    // The level sequence file's record listing the levels in order, followed by the entries of
    // `previous` (the sequence file being replaced) that are not generated levels.
    static LevelSequenceData Sequence(const std::vector<GeneratedClosetSortLevel>& levels, const LevelSequenceData* previous = nullptr);
    // The moves as "shelf.cell>shelf.cell" pairs separated by spaces.
    static std::string MovesText(const std::vector<ClosetSortSolver::Move>& moves);
    // The GUID of the sequence's n-th level (from 1): fixed, so regenerating keeps saves' ids.
    static Guid LevelId(int levelNumber);
    static bool IsGeneratedId(const Guid& id);

private:
    Options _options;
};

}  // namespace parlor::closetsort
