#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ColumnSortExtLevelRecipe.h"
#include "ColumnSortExtSolver.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"

namespace parlor::columnsortext {

// One level the generator keeps: its record, the solver's proof and its difficulty.
struct GeneratedColumnSortExtLevel {
    std::shared_ptr<columnsort::ColumnSortLevelData> Level;
    ColumnSortExtSolver::Result Proof;
    int Difficulty = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
};

// Makes levels of the extended column sort in the column-sort rod format: column sort's boards
// from recipes and seeds (the slots that hold pieces, which are hidden, which rods are veiled;
// the colours left to the game's seeded set-up), keeping only those the level reader and this
// game's set-up accept, with no rod sorted from the start, that the solver proves solvable by this
// game's rules.
class ColumnSortExtLevelGenerator {
public:
    struct Options {
        int BaseSeed = 2029;
        // Seeds tried per level before giving up.
        int Attempts = 200;
        // Solvable boards gathered per level to choose from.
        int Candidates = 6;
        ColumnSortExtSolver::Options Solver;
    };

    // The options the shipped levels were made with.
    static Options Shipped() {
        Options options;
        options.Solver.StateBudget = 300000;
        return options;
    }

    explicit ColumnSortExtLevelGenerator(Options options) : _options(std::move(options)) {}

    // The level of `recipe` with this seed, or none when it is refused, starts with a rod sorted
    // or is not proven solvable.
    std::optional<GeneratedColumnSortExtLevel> Generate(const columnsort::ColumnSortLevelRecipe& recipe, int seed, int levelNumber) const;
    // The first `count` levels of the recipe sequence, chosen as leveltools::PickSequence does.
    // Throws std::runtime_error when a level finds no solvable board, std::out_of_range for more
    // levels than recipes.
    std::vector<GeneratedColumnSortExtLevel> GenerateSequence(int count) const;

    // The sequence file's record: the levels in order, then the hand-made entries of `previous`.
    static LevelSequenceData Sequence(const std::vector<GeneratedColumnSortExtLevel>& levels, const LevelSequenceData* previous = nullptr);
    // The moves as "from>to" pairs separated by spaces.
    static std::string MovesText(const std::vector<ColumnSortExtSolver::Move>& moves);
    // The GUID of the sequence's n-th level (from 1): fixed, so regenerating keeps saves' ids.
    static Guid LevelId(int levelNumber);
    static bool IsGeneratedId(const Guid& id);

private:
    Options _options;
};

}  // namespace parlor::columnsortext
