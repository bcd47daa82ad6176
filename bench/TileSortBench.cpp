#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/TileSortLevelData.h"
#include "TileSortLevelGenerator.h"
#include "TileSortSolver.h"
#include "SolveShippedBoards.h"
#include "engine/assets/AssetPaths.h"

namespace {

using namespace parlor::tilesort;

// The boards the game builds from the shipped sequence, read and filled once outside the timing.
std::vector<TileGrid> ShippedBoards() {
    const auto configs = engine::AssetPaths::FindRoot() / "StreamingAssets/Configs";
    std::ifstream sequenceFile(configs / "Sequences/TileSortLevelsSequence.json");
    const auto sequence = nlohmann::json::parse(sequenceFile).get<parlor::LevelSequenceData>();
    std::vector<TileGrid> boards;
    for (const auto& entry : sequence.Levels) {
        std::ifstream file(configs / "TileSort" / ("TileSort_" + entry.UuidText() + ".json"));
        auto level = std::make_shared<TileSortLevelData>();
        level->ReadJson(nlohmann::json::parse(file));
        boards.push_back(TileGrid::CreateForLevel(level));
    }
    return boards;
}

// Proving every shipped level solvable, one after another; items are levels.
void BM_TileSortSolveShippedLevels(benchmark::State& state) {
    const std::vector<TileGrid> boards = ShippedBoards();
    const TileSortSolver::Options options = TileSortLevelGenerator::Shipped().Solver;
    parlor::bench::SolveShippedBoards(state, boards, [&options](const TileGrid& board) { return TileSortSolver::Solve(board, options); });
}
BENCHMARK(BM_TileSortSolveShippedLevels)->Unit(benchmark::kMillisecond);

// Copying the largest shipped board and one tap through the grid: what the solver pays per board.
void BM_TileSortTapOnTheLargestShippedBoard(benchmark::State& state) {
    const std::vector<TileGrid> boards = ShippedBoards();
    const TileGrid& board = *std::ranges::max_element(boards, {}, [](const TileGrid& b) { return b.AllTiles().size(); });
    const auto tappable = board.GetCollectibleTiles();
    if (tappable.empty()) {
        state.SkipWithError("the last shipped level has no tap");
        return;
    }
    const int id = tappable.front()->Id;
    TileGrid next = board;
    for (auto _ : state) {
        next = board;
        benchmark::DoNotOptimize(TileSortSolver::Tap(next, id));
    }
}
BENCHMARK(BM_TileSortTapOnTheLargestShippedBoard);

}  // namespace
