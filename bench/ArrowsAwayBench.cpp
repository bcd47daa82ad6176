/*
 * Times the solver on the levels the game ships: the sequence file names the levels, each is
 * loaded from its own JSON file, and the shared bench helper runs ARASolver::Solve on them.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "engine/assets/AssetPaths.h"
#include "tools/arrowsaway/ARASolver.h"
#include "SolveShippedBoards.h"

namespace {

using namespace parlor::arrowsaway;

// The shipped sequence's levels, read once outside the timing.
std::vector<ARALevelData> ShippedLevels() {
    const auto configs = engine::AssetPaths::FindRoot() / "StreamingAssets/Configs";
    std::ifstream sequenceFile(configs / "Sequences/ARALevelsSequence.json");
    // Parsing throws if the file is missing or malformed, so the bench stops instead of timing an
    // empty list.
    const auto sequence = nlohmann::json::parse(sequenceFile).get<parlor::LevelSequenceData>();
    std::vector<ARALevelData> levels;
    for (const auto& entry : sequence.Levels) {
        std::ifstream file(configs / "ArrowsAway" / ("ArrowsAway_" + entry.UuidText() + ".json"));
        // emplace_back returns the new element, which is then filled in place, so levels keep the
        // order of the sequence.
        levels.emplace_back().ReadJson(nlohmann::json::parse(file));
    }
    return levels;
}

// Proving every shipped level solvable, one after another; items are levels, "boards" the
// arrows looked at.
void BM_ArrowsAwaySolveShippedLevels(benchmark::State& state) {
    const std::vector<ARALevelData> levels = ShippedLevels();
    parlor::bench::SolveShippedBoards(state, levels, [](const ARALevelData& level) { return ARASolver::Solve(level); });
}
BENCHMARK(BM_ArrowsAwaySolveShippedLevels)->Unit(benchmark::kMillisecond);

}  // namespace
