#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ColumnSortLevelRecipe.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortSolver.h"

namespace parlor::columnsort {

// One level the generator keeps: its record, the solver's proof and its difficulty.
struct GeneratedColumnSortLevel {
    std::shared_ptr<ColumnSortLevelData> Level;
    ColumnSortSolver::Result Proof;
    int Difficulty = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
};

// Makes column-sort levels from recipes and seeds, keeping only boards the validator accepts and
// the solver proves solvable. The board's random colours are left to the game's own seeded
// set-up; the generator only decides which slots hold pieces, which are hidden and which rods are
// veiled or frozen, drawn from the same seeded generator.
class ColumnSortLevelGenerator {
public:
    struct Options {
        int BaseSeed = 2027;
        // Seeds tried per level before giving up.
        int Attempts = 200;
        // Solvable boards gathered per level to choose from.
        int Candidates = 8;
        ColumnSortSolver::Options Solver;
    };

    // The options the shipped levels were made with.
    static Options Shipped() {
        Options options;
        options.Solver.StateBudget = 1000000;
        options.Solver.Shorten = true;
        return options;
    }

    explicit ColumnSortLevelGenerator(Options options) : _options(options) {}

    // The level of `recipe` with this seed, or none when the board is refused, starts with a rod
    // already complete, or is not proven solvable.
    std::optional<GeneratedColumnSortLevel> Generate(const ColumnSortLevelRecipe& recipe, int seed, int levelNumber) const;
    // The recipe's rods with this seed (the hand-made board for the first-move recipe) and its
    // tutorial steps.
    static void SetUpBoard(ColumnSortLevelData& level, const ColumnSortLevelRecipe& recipe, int seed);
    // The first `count` levels of the recipe sequence. Each level takes, of its solvable
    // candidates, the easiest one not easier than the last normal level (the hardest when none
    // is), and a harder level the hardest. Throws std::runtime_error when a level finds no
    // solvable board, std::out_of_range for more levels than recipes.
    std::vector<GeneratedColumnSortLevel> GenerateSequence(int count) const;

    // The level sequence file's record listing the levels in order, followed by the entries of
    // `previous` (the sequence file being replaced) that are not generated levels: hand-made
    // levels stay listed when the generated ones are made again.
    static LevelSequenceData Sequence(const std::vector<GeneratedColumnSortLevel>& levels, const LevelSequenceData* previous = nullptr);
    // The moves as "from>to" pairs separated by spaces.
    static std::string MovesText(const std::vector<ColumnSortSolver::Move>& moves);
    // The GUID of the sequence's n-th level (from 1): fixed, so regenerating keeps saves' ids.
    static Guid LevelId(int levelNumber);
    // Whether the GUID is one LevelId gives (any level number).
    static bool IsGeneratedId(const Guid& id);

private:
    Options _options;
};

}  // namespace parlor::columnsort
