/*
 * Times the liquid sort solver over the shipped level sequence. The sequence file names the
 * levels, each level file is converted to the solver's own board type, and the boards go to the
 * shared solving harness. All reading and converting is finished before the harness gets the
 * benchmark state.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "LiquidSortBoard.h"
#include "LiquidSortSolver.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/TextFile.h"
#include "SolveShippedBoards.h"

namespace {

using namespace parlor;
using namespace parlor::liquidsort;

// Resolved once while the program starts, before any benchmark runs.
const std::filesystem::path Configs = engine::AssetPaths::FindRoot() / "StreamingAssets/Configs";

// Reads without throwing: a file that cannot be read gives a null value, and malformed text gives
// a discarded one, because exceptions are switched off in the parse call.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::string reason;
    const std::optional<std::string> text = engine::TextFile::TryRead(path, &reason);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

// Every level of the shipped sequence as the game's set-up gives it, read once.
std::vector<LiquidSortBoard> ShippedBoards() {
    std::vector<LiquidSortBoard> boards;
    const auto sequence = ReadJson(Configs / "Sequences/LiquidSortLevelsSequence.json").get<LevelSequenceData>();
    for (const LevelSequenceEntry& entry : sequence.Levels) {
        LiquidSortLevelData level;
        level.ReadJson(ReadJson(Configs / "LiquidSort" / ("LiquidSort_" + entry.UuidText() + ".json")));
        std::string reason;
        // Only levels that convert to a board are kept, so the set can be smaller than the
        // sequence.
        if (auto board = LiquidSortBoard::FromLevel(level, reason)) boards.push_back(std::move(*board));
    }
    return boards;
}

// The whole shipped sequence proven solvable on one thread, as CI proves it.
void BM_LiquidSortSolveShippedLevels(benchmark::State& state) {
    const std::vector<LiquidSortBoard> boards = ShippedBoards();
    parlor::bench::SolveShippedBoards(state, boards, [](const LiquidSortBoard& board) { return LiquidSortSolver::Solve(board); });
}
BENCHMARK(BM_LiquidSortSolveShippedLevels)->Unit(benchmark::kMillisecond);

}  // namespace
