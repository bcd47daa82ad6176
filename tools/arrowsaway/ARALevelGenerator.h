#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ARALevelRecipe.h"
#include "ARASolver.h"
#include "Game/Core/DepthFirstSearch.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"

namespace parlor::arrowsaway {

// One level the generator keeps: its record, the solver's proof and its difficulty.
struct GeneratedARALevel {
    std::shared_ptr<ARALevelData> Level;
    ARASolver::Result Proof;
    int Difficulty = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
};

// Makes arrows-away levels from recipes and seeds. Arrows are random walks on free cells, head
// first; an arrow is placed only where its ray meets no arrow already placed nor its own body,
// so each arrow waits only for arrows placed after it and the reverse of the placing order
// empties the grid. Of a few candidate placements the one lying on the most rays of placed
// arrows is kept, which deepens the waits and leaves few arrows free at the start. Every kept
// level is proven by the solver.
class ARALevelGenerator {
public:
    struct Options {
        int BaseSeed = 2093;
        int Attempts = 60;
        // Candidate levels per recipe the sequence picks from.
        int Candidates = 4;
        // The tool's search limits; the solver itself needs none.
        DepthFirstSearchOptions Solver;
    };

    static Options Shipped() { return Options{}; }

    explicit ARALevelGenerator(Options options) : _options(std::move(options)) {}

    // The level of `recipe` with this seed, or none when too few arrows fit.
    std::optional<GeneratedARALevel> Generate(const ARALevelRecipe& recipe, int seed, int levelNumber) const;
    std::vector<GeneratedARALevel> GenerateSequence(int count) const;

    // The difficulty measure: 2 per arrow, 6 per step of the longest wait chain, 3 per arrow
    // not free at the start, 1 per ten cells of grid.
    static int Difficulty(const ARALevelData& level, const ARASolver::Result& proof);
    static LevelSequenceData Sequence(const std::vector<GeneratedARALevel>& levels, const LevelSequenceData* previous = nullptr);
    // The launch order as arrow ids separated by spaces.
    static std::string MovesText(const std::vector<ARASolver::Move>& moves);
    static Guid LevelId(int levelNumber);
    static bool IsGeneratedId(const Guid& id);

private:
    Options _options;
};

}  // namespace parlor::arrowsaway
