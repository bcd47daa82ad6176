#include <benchmark/benchmark.h>

#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Utilities/Guid.h"

namespace {

// The layouts a level serves, from N baked and N enabled ids: one hash lookup per baked id,
// so the cost grows with N, not N squared.
void BM_ServedLayoutUuids(benchmark::State& state) {
    parlor::columnsort::ColumnSortLevelData level;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        const parlor::Guid guid = parlor::Guid::NewGuid();
        level.AddBakedLayoutUuid(guid);
        if (i % 2 == 0) level.SetBakedLayoutEnabled(guid, true);
    }
    for (auto _ : state) benchmark::DoNotOptimize(level.ServedLayoutUuids());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ServedLayoutUuids)->RangeMultiplier(4)->Range(256, 4096)->Complexity();

}  // namespace
