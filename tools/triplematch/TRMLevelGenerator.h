#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/TripleMatch/Authoring/TRMGameItemsEditorConfig.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "TRMLevelRecipe.h"
#include "TRMPileSolver.h"

namespace parlor::triplematch {

// One level the generator keeps: its record, the solver's proof and its difficulty (the
// recipe's, in tenths).
struct GeneratedTRMLevel {
    std::shared_ptr<TRMLevelData> Level;
    TRMPileSolver::Result Proof;
    int Difficulty = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
};

// Makes triple-match levels from recipes and seeds, all drawn from one seeded generator: the
// formula gives the parameters; kinds are picked from the recipe's categories, each pick
// favouring kinds of a colour and shape already picked as the similarity settings ask; every
// kind gets whole triples and the first kinds the objectives; the items lie in the spawn
// rectangle in layers 0.1 apart, the objective kinds pushed down by the burial setting and a
// triple's items kept together unless the spread setting scatters them. A level is kept only
// when the solver proves it.
class TRMLevelGenerator {
public:
    struct Options {
        int BaseSeed = 2028;
        int Attempts = 200;
        TRMPileSolver::Options Solver;
    };

    static Options Shipped() {
        Options options;
        // A seed whose pile needs more is dropped, which keeps CI's proof of the shipped levels quick.
        options.Solver.StateBudget = 20000;
        return options;
    }

    TRMLevelGenerator(Options options, TRMGameItemsEditorConfig items) : _options(std::move(options)), _items(std::move(items)) {}
    // With the shipped item database (read from the assets folder).
    explicit TRMLevelGenerator(Options options);

    // The level of `recipe` with this seed, or none when its pile is not proven solvable.
    // Throws std::invalid_argument for a recipe the database or the formula cannot follow.
    std::optional<GeneratedTRMLevel> Generate(const TRMLevelRecipe& recipe, int seed, int levelNumber) const;
    std::vector<GeneratedTRMLevel> GenerateSequence(int count) const;
    const TRMGameItemsEditorConfig& Items() const { return _items; }

    static LevelSequenceData Sequence(const std::vector<GeneratedTRMLevel>& levels, const LevelSequenceData* previous = nullptr);
    // The collects as item indices separated by spaces.
    static std::string MovesText(const std::vector<TRMPileSolver::Move>& moves);
    static Guid LevelId(int levelNumber);
    static bool IsGeneratedId(const Guid& id);

private:
    Options _options;
    TRMGameItemsEditorConfig _items;
};

}  // namespace parlor::triplematch
