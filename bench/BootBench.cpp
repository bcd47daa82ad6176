// Boot to the main menu, headless: the boot scene with every app-wide service, the start-up
// sequence and the main-menu scene, from an empty data directory and from an existing save.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Contexts/ProcessState.h"
#include "Game/Modules/Main/BootScene.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace {

namespace fs = std::filesystem;

// Frames until the main menu is current; -1 when it was not reached within 10 s of frames.
int BootOnce(const fs::path& dataDir) {
    // Clears what an earlier boot in this process left behind, so that each boot starts from the
    // same state.
    parlor::ProcessState::Reset();
    auto engine = std::make_unique<engine::Engine>();
    parlor::BootScene::Setup setup;
    setup.dataDirectory = dataDir;
    setup.assetsRoot = engine::AssetPaths::FindRoot();
    parlor::BootScene::Register(engine->Scenes().Registry(), setup);
    auto load = engine->Scenes().LoadSceneAsync(parlor::BootScene::Address);
    int frames = 0;
    // The counter is declared outside the loop because its value after the break is the result.
    for (; frames < 600; ++frames) {
        engine->Tick(1.0f / 60.0f);
        auto* states = parlor::ServiceLocator::Global().TryGet<parlor::GameStateService>();
        if (states && states->CurrentState() == parlor::GameStateType::Main && !states->IsTransitioning()) break;
    }
    // Teardown happens inside this function, so the benchmarks below time it along with the boot.
    engine.reset();
    parlor::ProcessState::Reset();
    // The index counts from 0: a break on the third tick leaves 2 and returns 3, while a loop that
    // runs out leaves 600 and returns -1.
    return frames < 600 ? frames + 1 : -1;
}

// Removing before creating matters when a process id is reused and an aborted run left its files
// there.
fs::path FreshDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("parlor-bench-" + std::string(name) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Times a first start, where no boot finds files of the one before it.
void BM_BootToMainMenuFromEmptyDataDirectory(benchmark::State& state) {
    engine::Console::SetStderrEnabled(false);
    fs::path dir = FreshDir("empty");
    int frames = 0;
    for (auto _ : state) {
        // The previous iteration's boot has used the folder, so it is emptied each time, with the
        // clock stopped to keep disk clean-up out of the result.
        state.PauseTiming();
        fs::remove_all(dir);
        fs::create_directories(dir);
        state.ResumeTiming();
        frames = BootOnce(dir);
    }
    // This is the count of the last iteration only; -1 here means that boot never reached the
    // menu, and its time is then that of 600 ticks.
    state.counters["frames"] = frames;
    fs::remove_all(dir);
}
BENCHMARK(BM_BootToMainMenuFromEmptyDataDirectory)->Unit(benchmark::kMillisecond);

// Times a later start; unlike the benchmark above, the folder is kept between iterations.
void BM_BootToMainMenuFromExistingSave(benchmark::State& state) {
    engine::Console::SetStderrEnabled(false);
    fs::path dir = FreshDir("save");
    // This untimed boot fills the folder, so that the first timed one already finds a save.
    BootOnce(dir);
    int frames = 0;
    for (auto _ : state) frames = BootOnce(dir);
    state.counters["frames"] = frames;
    fs::remove_all(dir);
}
BENCHMARK(BM_BootToMainMenuFromExistingSave)->Unit(benchmark::kMillisecond);

}  // namespace
