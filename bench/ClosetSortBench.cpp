/*
 * Times the closet sort rules and solver on the levels the game ships. Both benchmarks load their
 * boards from the sequence file and the level files it names before the timed loop starts. One
 * hands all the boards to the shared solving harness; the other solves a single board for a legal
 * move and then times only that move.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Game/Minigames/ClosetSort/ClosetSortSolver.h"
#include "SolveShippedBoards.h"
#include "engine/assets/AssetPaths.h"

namespace {

using namespace parlor::closetsort;

// The shipped sequence's boards, read once outside the timing.
std::vector<ClosetSortLevelModel> ShippedBoards() {
    const auto configs = engine::AssetPaths::FindRoot() / "StreamingAssets/Configs";
    std::ifstream sequenceFile(configs / "Sequences/ClosetSortLevelsSequence.json");
    // A file that cannot be opened reads as empty input, on which parse throws, so a missing file
    // stops the run instead of shrinking the set.
    const auto sequence = nlohmann::json::parse(sequenceFile).get<parlor::LevelSequenceData>();
    std::vector<ClosetSortLevelModel> boards;
    // Boards keep the order of the sequence, which the single-move benchmark relies on when it
    // takes the last one.
    for (const auto& entry : sequence.Levels) {
        std::ifstream file(configs / "ClosetSort" / ("ClosetSort_" + entry.UuidText() + ".json"));
        ClosetSortLevelData level;
        level.ReadJson(nlohmann::json::parse(file));
        boards.emplace_back(level.Shelves);
    }
    return boards;
}

// Proving every shipped level solvable, one after another; items are levels.
void BM_ClosetSortSolveShippedLevels(benchmark::State& state) {
    const std::vector<ClosetSortLevelModel> boards = ShippedBoards();
    parlor::bench::SolveShippedBoards(state, boards, [](const ClosetSortLevelModel& board) { return ClosetSortSolver::Solve(board); });
}
BENCHMARK(BM_ClosetSortSolveShippedLevels)->Unit(benchmark::kMillisecond);

// One move through the rules on the largest shipped board: what a solver pays per board.
void BM_ClosetSortMoveOnTheLargestShippedBoard(benchmark::State& state) {
    const std::vector<ClosetSortLevelModel> boards = ShippedBoards();
    // This takes the last entry of the sequence, so reordering or extending the sequence changes
    // what is measured. The sequence must hold at least one level.
    const ClosetSortLevelModel& board = boards.back();
    // The solver runs once, outside the timing, just to supply a first move that the rules accept.
    const auto line = ClosetSortSolver::Solve(board).Moves;
    // Without a move, front() below would read from an empty list.
    if (line.empty()) {
        state.SkipWithError("the last shipped level was not solved");
        return;
    }
    for (auto _ : state) {
        // The move changes the board, so each iteration works on a copy, and the cost of copying
        // is part of the result.
        ClosetSortLevelModel next = board;
        std::vector<MoveData> steps;
        ShelfElement replaced;
        bool interactable = false;
        next.MoveFromTo(line.front().From, line.front().To, steps, replaced, interactable);
        // Using the result keeps the compiler from dropping the failed test and the move before
        // it.
        benchmark::DoNotOptimize(next.IsLevelFailed());
    }
}
BENCHMARK(BM_ClosetSortMoveOnTheLargestShippedBoard);

}  // namespace
