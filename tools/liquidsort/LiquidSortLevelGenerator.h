#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "LiquidSortLevelRecipe.h"
#include "LiquidSortSolver.h"

namespace parlor::liquidsort {

// One level the generator keeps: its record, the solver's proof and its difficulty.
struct GeneratedLiquidSortLevel {
    std::shared_ptr<LiquidSortLevelData> Level;
    LiquidSortSolver::Result Proof;
    int Difficulty = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
};

// Makes liquid-sort levels from recipes and seeds, keeping only boards the game's set-up accepts,
// with no bottle filled with one colour from the start, that the solver proves solvable. The
// colours are left to the game's own seeded set-up; the generator decides which slots hold units,
// which are hidden, which bottles are veiled or frozen and the rows, drawn from the same seeded
// generator.
class LiquidSortLevelGenerator {
public:
    struct Options {
        int BaseSeed = 2030;
        // Seeds tried per level before giving up.
        int Attempts = 200;
        // Solvable boards gathered per level to choose from.
        int Candidates = 8;
        LiquidSortSolver::Options Solver;
    };

    // The options the shipped levels were made with.
    static Options Shipped() {
        Options options;
        // Enough for every shipped level (the most needs some 20,000 boards); a seed that needs
        // more is dropped, which keeps generating to a couple of minutes.
        options.Solver.StateBudget = 200000;
        return options;
    }

    explicit LiquidSortLevelGenerator(Options options) : _options(std::move(options)) {}

    // The level of `recipe` with this seed, or none when the set-up refuses it, a bottle starts
    // filled with one colour, or it is not proven solvable.
    std::optional<GeneratedLiquidSortLevel> Generate(const LiquidSortLevelRecipe& recipe, int seed, int levelNumber) const;
    // The first `count` levels of the recipe sequence, chosen as leveltools::PickSequence does.
    // Throws std::runtime_error when a level finds no solvable board, std::out_of_range for more
    // levels than recipes.
    std::vector<GeneratedLiquidSortLevel> GenerateSequence(int count) const;

    // The sequence file's record: the levels in order, then the hand-made entries of `previous`.
    static LevelSequenceData Sequence(const std::vector<GeneratedLiquidSortLevel>& levels, const LevelSequenceData* previous = nullptr);
    // The moves as "from>to" pairs separated by spaces.
    static std::string MovesText(const std::vector<LiquidSortSolver::Move>& moves);
    // The GUID of the sequence's n-th level (from 1): fixed, so regenerating keeps saves' ids.
    static Guid LevelId(int levelNumber);
    static bool IsGeneratedId(const Guid& id);

private:
    Options _options;
};

}  // namespace parlor::liquidsort
