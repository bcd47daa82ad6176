#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "TableSortLevelRecipe.h"
#include "TableSortSolver.h"

namespace parlor::tablesort {

// One level the generator keeps: its record, the solver's proof and its difficulty.
struct GeneratedTableSortLevel {
    std::shared_ptr<TableSortLevelData> Level;
    TableSortSolver::Result Proof;
    int Difficulty = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
};

// Makes table-sort levels from recipes and seeds, keeping only boards the game reads, the level
// checker accepts and the solver proves solvable by taps the views can animate (each tap of the
// proof keeps a way out after the refill). Everything random (walls, dispensers and their
// sides, where muffins, boxes and empty cells go, which colours and in what order) is drawn
// from one seeded generator, so a seed always gives the same level.
class TableSortLevelGenerator {
public:
    struct Options {
        int BaseSeed = 2029;
        // Seeds tried per level before giving up.
        int Attempts = 200;
        // Solvable boards gathered per level to choose from.
        int Candidates = 6;
        TableSortSolver::Options Solver;
    };

    // The options the shipped levels were made with.
    static Options Shipped() {
        Options options;
        options.Solver.StateBudget = 20000;
        return options;
    }

    explicit TableSortLevelGenerator(Options options) : _options(options) {}

    // The level of `recipe` with this seed, or none when the board is refused, starts solved or
    // lost, or is not proven solvable. Throws std::invalid_argument for a recipe no board can
    // follow.
    std::optional<GeneratedTableSortLevel> Generate(const TableSortLevelRecipe& recipe, int seed, int levelNumber) const;
    // The first `count` levels of the recipe sequence, chosen as the other games' tools choose
    // (leveltools::PickSequence). Throws std::runtime_error when a level finds no solvable board,
    // std::out_of_range for more levels than recipes.
    std::vector<GeneratedTableSortLevel> GenerateSequence(int count) const;

    // The level sequence file's record listing the levels in order, followed by the entries of
    // `previous` (the sequence file being replaced) that are not generated levels.
    static LevelSequenceData Sequence(const std::vector<GeneratedTableSortLevel>& levels, const LevelSequenceData* previous = nullptr);
    static std::string MovesText(const std::vector<TableSortSolver::Move>& moves) { return TableSortSolver::MovesText(moves); }
    // The GUID of the sequence's n-th level (from 1): fixed, so regenerating keeps saves' ids.
    static Guid LevelId(int levelNumber);
    static bool IsGeneratedId(const Guid& id);

private:
    Options _options;
};

}  // namespace parlor::tablesort
