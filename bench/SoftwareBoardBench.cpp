// One drawn frame of each game's first level in a window drawn by SDL's 2D software renderer, as
// the game draws on a machine without a GPU: the board at rest drawn whole (what a frame after an
// exposure costs), and the board mid-animation, two frames of a move drawn in turn (each draws
// what changed since the other, as a played frame does). The game runs headless and is played by
// a script to its board; its draw lists are drawn in a window of the benchmark's own. Needs a
// display: run under xvfb-run (see docs/PERFORMANCE.md).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Contexts/ProcessState.h"
#include "Game/Modules/Main/BootScene.h"
#include "Services/Automation/PlayScript.h"
#include "Services/Automation/PlayScriptRunner.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/Window.h"
#include "engine/render/SdlRenderer.h"

namespace {

namespace fs = std::filesystem;

struct Board {
    const char* name;
    const char* save;   // the play-script save the run starts from; null: a new player
    const char* start;  // from the main menu to the level's board at rest
    const char* move;   // a tap that starts the board's animation, and a moment of it
};

const Board kBoards[] = {
    {"ColumnSort", nullptr,
     "tap id:GameCard:ColumnSort\nexpect state Game_ColumnSort\nexpect screen LevelGoalsPopUp\ntap id:LevelGoalsPopUp.Primary\nwait 2s\n",
     "tap id:Rod:0\nwait 0.5s\ntap id:Rod:1\nwait 0.15s\n"},
    {"ClosetSort", "closet_sort_unlocked.json",
     "tap id:GameCard:ClosetSort\nexpect screen StartMinigamePopup\nwait 0.5s\ntap id:StartMinigamePopup.Primary\n"
     "expect state Game_ClosetSort\nexpect screen LevelGoalsPopUp\ntap id:LevelGoalsPopUp.Primary\nwait 2s\n",
     "tap id:ClosetSortCell:0.2\ntap id:ClosetSortCell:1.1\nwait 0.15s\n"},
    {"LiquidSort", "liquid_sort_unlocked.json",
     "wait 0.5s\ndrag 540,1300 540,1000\nwait 1s\ntap id:GameCard:LiquidSort\nexpect screen StartMinigamePopup\nwait 0.5s\n"
     "tap id:StartMinigamePopup.Primary\nexpect state Game_LiquidSort\nexpect screen LevelGoalsPopUp\ntap id:LevelGoalsPopUp.Primary\nwait 2s\n",
     "tap id:Bottle:0\nwait 0.5s\ntap id:Bottle:1\nwait 0.3s\n"},
    {"TableSort", nullptr,
     "tap id:GameCard:TableSort\nexpect state Game_TableSort\nexpect screen LevelGoalsPopUp\ntap id:LevelGoalsPopUp.Primary\nwait 2s\n",
     "tap id:TableSortCell:0.2\nwait 0.2s\n"},
    {"TileSort", "liquid_sort_unlocked.json",
     "tap id:GameCard:TileSort\nexpect screen StartMinigamePopup\nwait 0.5s\ntap id:StartMinigamePopup.Primary\n"
     "expect state Game_TileSort\nexpect screen LevelGoalsPopUp\ntap id:LevelGoalsPopUp.Primary\nwait 2s\n",
     "tap id:TileSortTile:0\nwait 0.15s\n"},
    {"TripleMatch", "triple_match_unlocked.json",
     "drag 540,1500 540,300\nwait 1s\ntap id:GameCard:TripleMatch\nexpect screen StartMinigamePopup\nwait 0.5s\n"
     "tap id:StartMinigamePopup.Primary\nexpect state Game_TripleMatch\nexpect screen LevelGoalsPopUp\ntap id:LevelGoalsPopUp.Primary\nwait 2s\n",
     "tap id:TRMItem:0\nwait 0.15s\n"},
};

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (display && *display) || (driver && *driver);
}

// Plays `text` on the host to its end; false when it fails or runs out of frames.
bool Play(engine::EngineHost& host, const std::string& text) {
    auto parsed = parlor::PlayScript::Parse(text, "board");
    if (!parsed.script) return false;
    parlor::PlayScriptRunner runner(std::move(*parsed.script), host);
    for (int frame = 0; frame < 1200; ++frame) {
        host.Step(1.0f / 60);
        if (runner.Tick() != parlor::PlayScriptRunner::Status::Running) break;
    }
    return runner.GetStatus() == parlor::PlayScriptRunner::Status::Finished;
}

// The board's lists: at rest, and two frames in a row of its animation.
struct Frames {
    engine::DrawList rest, moving, next;
};

// A headless game booted from `board`'s save and played to its board; null when it did not get there.
std::unique_ptr<engine::EngineHost> PlayToBoard(const Board& board, const fs::path& dataDir, Frames& frames) {
    parlor::ProcessState::Reset();
    engine::Console::SetStderrEnabled(false);
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    if (board.save) {
        // The clone's play-script saves sit beside its assets folder.
        const fs::path saves = engine::AssetPaths::FindRoot().parent_path() / "tests/fixtures/Saves/PlayScripts";
        fs::copy_file(saves / board.save, dataDir / "prefs.json", fs::copy_options::overwrite_existing);
    }
    engine::HostOptions options;
    std::string error;
    auto host = engine::EngineHost::Create(options, error);
    if (!host) return nullptr;
    parlor::BootScene::Setup setup;
    setup.dataDirectory = dataDir;
    setup.assetsRoot = engine::AssetPaths::FindRoot();
    parlor::BootScene::Register(host->GetEngine().Scenes().Registry(), setup);
    (void)host->GetEngine().Scenes().LoadSceneAsync(parlor::BootScene::Address);
    if (!Play(*host, std::string("expect state Main\nexpect screen MainMenu\n") + board.start)) return nullptr;
    frames.rest = host->LastFrame();
    if (!Play(*host, board.move)) return nullptr;
    frames.moving = host->LastFrame();
    host->Step(1.0f / 60);
    frames.next = host->LastFrame();
    return host;
}

// range(0): 0 the board at rest drawn whole, 1 two frames of its animation drawn in turn.
void SoftwareBoardFrame(benchmark::State& state, const Board& board) {
    if (!HasDisplay()) return state.SkipWithError("no display: run under xvfb-run");
    const fs::path dir = fs::temp_directory_path() / ("parlor-bench-board-" + std::to_string(::getpid()));
    {
        Frames frames;
        auto host = PlayToBoard(board, dir, frames);
        if (!host) return state.SkipWithError("the level's board was not reached");
        std::string error;
        auto window = engine::Window::TryOpen({}, error);
        auto renderer = window ? engine::SdlRenderer::Create(*window, host->Sprites(), host->Text(), error, engine::RendererChoice::Software)
                               : nullptr;
        if (!renderer) return state.SkipWithError(error.c_str());
        const bool moving = state.range(0) == 1;
        // The textures and text runs made, and for the animation the kept pictures settled.
        for (int i = 0; i < 8; ++i) renderer->Render(moving ? (i % 2 ? frames.next : frames.moving) : frames.rest);
        double redrawn = 0, calls = 0, copied = 0;
        long drawn = 0;
        for (auto _ : state) {
            if (moving) {
                renderer->Render(drawn % 2 ? frames.next : frames.moving);
            } else {
                renderer->Invalidate();
                renderer->Render(frames.rest);
            }
            ++drawn;
            redrawn += renderer->LastFrameDamagedArea();
            calls += renderer->LastFrameDrawCalls();
            copied += static_cast<double>(renderer->LastFrameCopiedItems());
        }
        state.SetLabel(renderer->BackendName());
        if (drawn > 0) {
            const double n = static_cast<double>(drawn);
            state.counters["redrawn"] = redrawn / n;  // output pixels
            state.counters["calls"] = calls / n;
            state.counters["copied"] = copied / n;  // items copied from a kept picture, not drawn
            state.counters["items"] = static_cast<double>((moving ? frames.moving : frames.rest).Size());
        }
        renderer.reset();
        window.reset();
        host.reset();
    }
    parlor::ProcessState::Reset();
    fs::remove_all(dir);
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const Board& board : kBoards)
        benchmark::RegisterBenchmark((std::string("BM_SoftwareBoardFrame/") + board.name).c_str(),
                                     [&board](benchmark::State& state) { SoftwareBoardFrame(state, board); })
            ->ArgName("moving")
            ->Arg(0)
            ->Arg(1)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
