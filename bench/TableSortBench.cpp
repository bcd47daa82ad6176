#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "engine/assets/AssetPaths.h"
#include "tools/tablesort/TableSortBoard.h"
#include "tools/tablesort/TableSortSolver.h"
#include "SolveShippedBoards.h"

namespace {

using namespace parlor::tablesort;

// The shipped sequence's boards as launched, read once outside the timing.
std::vector<TableSortBoard> ShippedBoards() {
    const auto configs = engine::AssetPaths::FindRoot() / "StreamingAssets/Configs";
    std::ifstream sequenceFile(configs / "Sequences/TableSortLevelsSequence.json");
    const auto sequence = nlohmann::json::parse(sequenceFile).get<parlor::LevelSequenceData>();
    std::vector<TableSortBoard> boards;
    for (const auto& entry : sequence.Levels) {
        std::ifstream file(configs / "TableSort" / ("TableSort_" + entry.UuidText() + ".json"));
        TableSortLevelData level;
        level.ReadJson(nlohmann::json::parse(file));
        boards.emplace_back(TableSortLevel(level.Width, level.Height, level.FrameId, level.Cells));
    }
    return boards;
}

// Proving every shipped level solvable, one after another; items are levels.
void BM_TableSortSolveShippedLevels(benchmark::State& state) {
    const std::vector<TableSortBoard> boards = ShippedBoards();
    parlor::bench::SolveShippedBoards(state, boards, [](const TableSortBoard& board) { return TableSortSolver::Solve(board); });
}
BENCHMARK(BM_TableSortSolveShippedLevels)->Unit(benchmark::kMillisecond);

// An unsolvable board searched to the end: seven colours, two muffins each, on a 7 by 2 board
// (no set can ever form, so every line fills the panel). What a full proof costs per board.
void BM_TableSortExhaustUnsolvableBoard(benchmark::State& state) {
    const ItemColor colors[] = {ItemColor::Orange, ItemColor::Brown, ItemColor::Green, ItemColor::Blue,
                                ItemColor::Purple, ItemColor::Red,   ItemColor::Yellow};
    TableSortLevelData level;
    level.Width = 7;
    level.Height = 2;
    for (int y = 0; y < level.Height; ++y)
        for (int x = 0; x < level.Width; ++x)
            level.Cells.push_back({x, y, BoardElementType::Item, ItemDataDto{ItemType::Cupcake, colors[y == 0 ? x : 6 - x]}, std::nullopt});
    const TableSortBoard board(TableSortLevel(level.Width, level.Height, 0, level.Cells));
    std::int64_t visited = 0;
    for (auto _ : state) {
        const auto result = TableSortSolver::Solve(board);
        if (result.Outcome != TableSortSolver::Status::Unsolvable) {
            state.SkipWithError("the board was not proven unsolvable");
            return;
        }
        visited += result.StatesVisited;
    }
    state.counters["boards"] = benchmark::Counter(static_cast<double>(visited), benchmark::Counter::kIsRate);
    state.counters["per_search"] = static_cast<double>(visited) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TableSortExhaustUnsolvableBoard)->Unit(benchmark::kMillisecond);

}  // namespace
