#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchBootedGame.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/SetupCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"
#include "Game/Minigames/CaptureCat/Views/Handlers/CtcDragCore.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "SolveShippedBoards.h"
#include "engine/assets/AssetPaths.h"
#include "game/Game/Minigames/CaptureCat/CtcDragFixture.h"
#include "tools/capturecat/CtcSolver.h"

namespace {

using namespace parlor::capturecat;

// A 12 by 12 floor with a row of cats and eight other blocks: larger than the shipped boards.
CaptureCatLevelData WideLevel() {
    CaptureCatLevelData level;
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y) level.Floors.push_back({{x, y}});
    for (int x = 0; x < 12; x += 2) level.Cats.push_back({{x, 6}, CtcColor::Red, CtcCatState::Idle});
    level.Blocks.push_back({{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, CtcColor::Red, std::nullopt, 9, CtcBlockState::Unselected, 1});
    level.Blocks.push_back({{{2, 0}, {2, 1}}, CtcColor::Blue, std::nullopt, 2, CtcBlockState::Unselected, 1});
    for (int i = 0; i < 8; ++i) level.Blocks.push_back({{{11, i}}, CtcColor::Green, std::nullopt, 1, CtcBlockState::Unselected, 0});
    return level;
}

std::shared_ptr<CtcBoardModel> WideBoard() {
    auto board = std::make_shared<CtcBoardModel>();
    board->InitializeFromLevel(WideLevel());
    return board;
}

// One drag update's walk: a four-cell block 9 cells up, over the red cats of its colour.
void BM_CaptureCatPathWalk(benchmark::State& state) {
    const auto board = WideBoard();
    CtcBlockMovementCalculator calculator;
    const auto block = board->GetBlockById(0);
    for (auto _ : state) benchmark::DoNotOptimize(calculator.CalculateMovement(*block, block->Cells, {0, 9}, *board));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CaptureCatPathWalk);

// The same for a combined pair of six cells, and the release's safe stop after it.
void BM_CaptureCatGroupWalkAndSafeStop(benchmark::State& state) {
    const auto board = WideBoard();
    CtcBlockMovementCalculator calculator;
    CtcBoardModel::BlockList group;
    board->GetConnectedCombinedComponent(board->GetBlockById(0), group);
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculator.CalculateGroupMovement(&group, {8, 9}, *board));
        benchmark::DoNotOptimize(calculator.CalculateGroupMovementSafeStop(&group, {8, 9}, *board, 5));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CaptureCatGroupWalkAndSafeStop);

// The shipped sequence's levels, read once outside the timing.
std::vector<CaptureCatLevelData> ShippedLevels() {
    const auto configs = engine::AssetPaths::FindRoot() / "StreamingAssets/Configs";
    std::ifstream sequenceFile(configs / "Sequences/CaptureCatLevelsSequence.json");
    const auto sequence = nlohmann::json::parse(sequenceFile).get<parlor::LevelSequenceData>();
    std::vector<CaptureCatLevelData> levels;
    for (const auto& entry : sequence.Levels) {
        std::ifstream file(configs / "CaptureCat" / ("CaptureCat_" + entry.UuidText() + ".json"));
        levels.emplace_back().ReadJson(nlohmann::json::parse(file));
    }
    return levels;
}

// Proving every shipped level solvable, one after another, as CI does; items are levels,
// "boards" the boards searched.
void BM_CaptureCatSolveShippedLevels(benchmark::State& state) {
    const std::vector<CaptureCatLevelData> levels = ShippedLevels();
    parlor::bench::SolveShippedBoards(state, levels, [](const CaptureCatLevelData& level) { return CtcSolver::Solve(level); });
}
BENCHMARK(BM_CaptureCatSolveShippedLevels)->Unit(benchmark::kMillisecond);

// One drag event of the combined pair on the wide board: catch-up, the four movement queries of
// the collision bounds, both pictures placed, the rebase test and the capture test of all six
// cells. The finger swings inside the first cell, so nothing is rebased or captured.
void BM_CaptureCatDragStepCombined(benchmark::State& state) {
    parlor::bench::BootedGame game("capturecat-drag");
    SetupCaptureCatLevelCommandExtensions::ExecuteSetupCaptureCatLevelCommand(game.Commands(), std::make_shared<CaptureCatLevelData>(WideLevel()));
    auto container = parlor::ServiceLocator::Global().Get<parlor::IModelContainerService>().GetContainer<CaptureCatModelContainer>();
    test::FixtureDragLayout layout(*container->Board, 1.0f);
    test::RecordingDragFeedback feedback;
    CtcDragCore& core = *layout.Cores.at(0);
    core.Initialize({&layout, &game.Commands(), &feedback, std::make_shared<CtcBlockMovementCalculator>(), container});
    const engine::Vector2 grab = layout.Views.at(0)->Position;
    float now = 0;
    core.Grab(grab, now);
    bool out = false;
    for (auto _ : state) {
        now += 1.0f / 60;
        out = !out;
        core.Drag(grab + (out ? engine::Vector2{0.45f, 0.3f} : engine::Vector2{0.1f, 0.05f}), now);
    }
    if (!core.IsCombinedDrag()) state.SkipWithError("the pair was not dragged together");
    core.Release();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CaptureCatDragStepCombined);

}  // namespace
