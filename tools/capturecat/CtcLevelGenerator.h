#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CtcLevelRecipe.h"
#include "CtcSolver.h"
#include "Game/Core/DepthFirstSearch.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"

namespace parlor::capturecat {

// One level the generator keeps: its record, the solver's proof and its difficulty.
struct GeneratedCtcLevel {
    std::shared_ptr<CaptureCatLevelData> Level;
    CtcSolver::Result Proof;
    int Difficulty = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
};

// Makes capture-cat levels from recipes and seeds: catalog shapes dropped on free floor cells
// (a group's second block touching its first), boxes above the floor opening down onto it, and
// as many cats of each colour as its blocks take, some queued in the boxes and the rest on free
// cells, where they stand in the way of the other colours. Every kept level passes the checker
// and is proven by the solver in at most two drags a cat and one a block; its clock is set from
// the proof's length with room to spare.
class CtcLevelGenerator {
public:
    struct Options {
        int BaseSeed = 9207;
        int Attempts = 200;
        // Candidate levels per recipe the sequence picks from.
        int Candidates = 4;
        // The proof of each candidate; a board it cannot settle is dropped.
        DepthFirstSearchOptions Solver{.StateBudget = 8000};
    };

    static Options Shipped() { return Options{}; }

    explicit CtcLevelGenerator(Options options) : _options(std::move(options)) {}

    // The level of `recipe` with this seed, or none when it does not fit or is not proven.
    std::optional<GeneratedCtcLevel> Generate(const CtcLevelRecipe& recipe, int seed, int levelNumber) const;
    std::vector<GeneratedCtcLevel> GenerateSequence(int count) const;

    // The first level, drawn by hand: one red and one blue block under their cats, red first.
    static std::shared_ptr<CaptureCatLevelData> OnboardingLevel();

    // The difficulty measure: 3 per drag of the proof, 2 per block, 3 per colour, 1 per cat,
    // 4 per axis lock, 5 per box, 6 per group, and 1 per 200 boards the proof looked at.
    static int Difficulty(const CaptureCatLevelData& level, const CtcSolver::Result& proof);
    // Seconds for a level whose proof is `moves`: 6 a drag, 1 a spawn, 30 more, in fives.
    static int TimeLimit(const std::vector<CtcSolver::Move>& moves);
    static LevelSequenceData Sequence(const std::vector<GeneratedCtcLevel>& levels, const LevelSequenceData* previous = nullptr);
    static std::string MovesText(const std::vector<CtcSolver::Move>& moves) { return CtcSolver::MovesText(moves); }
    static Guid LevelId(int levelNumber);
    static bool IsGeneratedId(const Guid& id);

private:
    Options _options;
};

}  // namespace parlor::capturecat
