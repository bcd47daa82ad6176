#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace parlor::bench {

// Proves every board with `solve` each iteration, as CI proves the shipped levels; items are
// levels, and "boards" is the rate of boards the solver searched. A board not solved fails the run.
template <typename Board, typename Solve>
void SolveShippedBoards(benchmark::State& state, const std::vector<Board>& boards, Solve solve) {
    if (boards.empty()) state.SkipWithError("no shipped level could be read");
    std::int64_t solved = 0;
    std::int64_t visited = 0;
    for (auto _ : state) {
        for (const Board& board : boards) {
            const auto result = solve(board);
            solved += result.Outcome == decltype(result.Outcome)::Solved ? 1 : 0;
            visited += static_cast<std::int64_t>(result.StatesVisited);
        }
        benchmark::DoNotOptimize(solved);
    }
    const std::int64_t levels = state.iterations() * static_cast<std::int64_t>(boards.size());
    if (solved != levels) state.SkipWithError("a shipped level was not solved");
    state.SetItemsProcessed(levels);
    state.counters["levels"] = static_cast<double>(boards.size());
    state.counters["boards"] = benchmark::Counter(static_cast<double>(visited), benchmark::Counter::kIsRate);
}

}  // namespace parlor::bench
