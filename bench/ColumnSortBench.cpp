/*
 * Times column sort at three scales: expanding one board as a search does, setting up a level with
 * random items, and solving the shipped sequence. The first two build their boards in code, so
 * changes to the shipped levels do not move their results. The last reads its boards from the
 * config files before handing them to the shared solving harness.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/ColumnSortSolver.h"
#include "SolveShippedBoards.h"
#include "engine/assets/AssetPaths.h"

namespace {

using namespace parlor::columnsort;

// A mid-game board of twelve rods of four: nine colours, mixed runs, one empty rod.
ColumnSortLevelModel MidGameBoard() {
    // Each string is one rod and each letter one item, starting at element 0. A string may have at
    // most four letters, the size of a rod.
    const char* rods[] = {"rbgy", "ybrg", "gyrb", "owpk", "kpwo", "wokp", "ndlc", "cldn", "dncl", "rbgy", "owpk", ""};
    // Matched to the letters below by position, so both lists must keep the same order: 'r' is at
    // index 0 and gives Red, 'n' is at index 8 and gives Brown.
    const RodItemColor colors[] = {RodItemColor::Red,    RodItemColor::Blue,  RodItemColor::Green, RodItemColor::Yellow,
                                   RodItemColor::Orange, RodItemColor::White, RodItemColor::Purple, RodItemColor::Pink,
                                   RodItemColor::Brown,  RodItemColor::Bordoaux, RodItemColor::LightBlue, RodItemColor::Cyan};
    const char letters[] = "rbgyowpkndlc";
    std::vector<RodData> data;
    for (const char* rod : rods) {
        // All four elements start as defaults and the loop overwrites one per letter, so the empty
        // string leaves a rod of four default elements.
        std::vector<RodElement> items(4);
        for (int i = 0; rod[i]; ++i) {
            // The search has no end test, so every letter used in a rod must also appear in the
            // letter list.
            int c = 0;
            while (letters[c] != rod[i]) ++c;
            items[static_cast<std::size_t>(i)] = {RodElementType::Item, {RodItem::Donut, colors[c]}};
        }
        data.emplace_back(RodType::Normal, RodItemData{}, items);
    }
    return ColumnSortLevelModel(data);
}

// What a solver does per node: copy the board, try every move, keep the failed test.
void BM_ColumnSortExpandBoard(benchmark::State& state) {
    const ColumnSortLevelModel board = MidGameBoard();
    const int rods = static_cast<int>(board.Rods().size());
    for (auto _ : state) {
        int moves = 0;
        // Twelve rods give 144 ordered pairs, including a rod with itself; the rules decide which
        // are moves.
        for (int from = 0; from < rods; ++from) {
            for (int to = 0; to < rods; ++to) {
                if (!board.CanMoveFromTo(from, to)) continue;
                // The copy is made only after the move is known to be legal, so rejected pairs
                // cost just the check.
                ColumnSortLevelModel next = board;
                MoveData move;
                RodType type;
                next.MoveFromTo(from, to, move, type);
                moves += next.IsLevelFailed() ? 0 : 1;
            }
        }
        // The count of boards that have not failed is consumed here so that the work behind it
        // cannot be optimised away.
        benchmark::DoNotOptimize(moves);
    }
}
BENCHMARK(BM_ColumnSortExpandBoard);

// Times building a model and replacing its random items: ten full rods hold 40 of them, next to a
// covered rod and a normal one filled with default elements.
void BM_ColumnSortSetUpRandomLevel(benchmark::State& state) {
    std::vector<RodData> data;
    const RodElement random{RodElementType::Item, {RodItem::Donut, RodItemColor::Random}};
    for (int i = 0; i < 10; ++i) data.emplace_back(RodType::Normal, RodItemData{}, std::vector<RodElement>(4, random));
    // The covered rod's own item data is random too, besides the items in the other rods.
    data.emplace_back(RodType::Covered, RodItemData{RodItem::Donut, RodItemColor::Random}, std::vector<RodElement>(4));
    data.emplace_back(RodType::Normal, RodItemData{}, std::vector<RodElement>(4));
    int seed = 0;
    for (auto _ : state) {
        // Replacement changes the model, so each iteration starts from a new one that still has
        // its random items; building it is timed as well.
        ColumnSortLevelModel model(data);
        // Seeds run 1, 2, 3 and so on, which varies the draw between iterations yet repeats the
        // same series in each run.
        model.ReplaceRandomRods(++seed, {}, 0);
        benchmark::DoNotOptimize(model);
    }
}
BENCHMARK(BM_ColumnSortSetUpRandomLevel);

// The shipped sequence's boards as the game sets them up, read once outside the timing.
std::vector<ColumnSortLevelModel> ShippedBoards() {
    const auto configs = engine::AssetPaths::FindRoot() / "StreamingAssets/Configs";
    std::ifstream sequenceFile(configs / "Sequences/ColumnSortLevelsSequence.json");
    const auto sequence = nlohmann::json::parse(sequenceFile).get<parlor::LevelSequenceData>();
    std::vector<ColumnSortLevelModel> boards;
    for (const auto& entry : sequence.Levels) {
        std::ifstream file(configs / "ColumnSort" / ("ColumnSort_" + entry.UuidText() + ".json"));
        ColumnSortLevelData level;
        level.ReadJson(nlohmann::json::parse(file));
        // Boards come from the level's set-up function, not from raw rods as in the benchmarks
        // above.
        boards.push_back(ColumnSortLevelModel::CreateForLevel(level, true));
    }
    return boards;
}

// Proving every shipped level solvable, one after another; items are levels.
void BM_ColumnSortSolveShippedLevels(benchmark::State& state) {
    const std::vector<ColumnSortLevelModel> boards = ShippedBoards();
    parlor::bench::SolveShippedBoards(state, boards, [](const ColumnSortLevelModel& board) { return ColumnSortSolver::Solve(board); });
}
BENCHMARK(BM_ColumnSortSolveShippedLevels);

}  // namespace
