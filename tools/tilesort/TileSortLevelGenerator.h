#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/TileSort/TileSortLevelData.h"
#include "TileSortLevelRecipe.h"
#include "TileSortSolver.h"

namespace parlor::tilesort {

// One level the generator keeps: its record, the solver's proof and its difficulty.
struct GeneratedTileSortLevel {
    std::shared_ptr<TileSortLevelData> Level;
    TileSortSolver::Result Proof;
    int Difficulty = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
};

// Makes tile-sort levels from recipes and seeds. The generator lays the tiles out (layers, piles,
// which icons the fill may use), all drawn from one seeded generator; the icons themselves are
// left to the game's seeded fill, and the level is kept only when the board the game builds from
// the file is proven solvable.
class TileSortLevelGenerator {
public:
    struct Options {
        int BaseSeed = 2027;
        // Seeds tried per level before giving up.
        int Attempts = 200;
        // Solvable boards gathered per level to choose from.
        int Candidates = 8;
        TileSortSolver::Options Solver;
    };

    // The options the shipped levels were made with.
    static Options Shipped() {
        Options options;
        // A seed whose board needs more is dropped: the shipped levels prove in a few thousand
        // boards at most, which keeps CI's proof of them quick.
        options.Solver.StateBudget = 20000;
        return options;
    }

    explicit TileSortLevelGenerator(Options options) : _options(std::move(options)) {}

    // The level of `recipe` with this seed, or none when its board is not proven solvable.
    // Throws std::invalid_argument for a recipe no layout can follow.
    std::optional<GeneratedTileSortLevel> Generate(const TileSortLevelRecipe& recipe, int seed, int levelNumber) const;
    // The first `count` levels of the recipe sequence, chosen as leveltools::PickSequence does.
    std::vector<GeneratedTileSortLevel> GenerateSequence(int count) const;

    // The sequence file's record: the levels in order, then the hand-made entries of `previous`.
    static LevelSequenceData Sequence(const std::vector<GeneratedTileSortLevel>& levels, const LevelSequenceData* previous = nullptr);
    // The taps as tile ids separated by spaces.
    static std::string MovesText(const std::vector<TileSortSolver::Move>& moves);
    // The GUID of the sequence's n-th level (from 1): fixed, so regenerating keeps saves' ids.
    static Guid LevelId(int levelNumber);
    static bool IsGeneratedId(const Guid& id);

private:
    Options _options;
};

}  // namespace parlor::tilesort
