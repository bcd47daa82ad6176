// A frame in the window: the main menu and the demo screen through the game's host, beside a
// window that only clears and presents. Needs a display: run under xvfb-run (see
// docs/PERFORMANCE.md). CPU time is the whole process's (GL drivers draw on their own threads).
// The game's benchmarks take a second argument: 0 the renderer the game picks by default
// (`auto`: SDL's software renderer on a machine without a GPU), 1 SDL's GL renderer.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "DemoScene.h"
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

bool HasDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return (display && *display) || (driver && *driver);
}

void BM_WindowFrameMinimal(benchmark::State& state) {
    if (!HasDisplay()) return state.SkipWithError("no display: run under xvfb-run");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // as the game's renderer asks
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    for (auto _ : state) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 30, 30, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WindowFrameMinimal)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

enum class Screen { MainMenu, Demo, ColumnSortLevel, ClosetSortLevel, ColumnSortGoals };

// From the main menu into a game's first level, past its goals pop-up, its entrance settled.
const char* LevelScript(Screen screen) {
    // A new player's first card starts at once; closet sort, from a save that has it unlocked,
    // through its start pop-up.
    if (screen == Screen::ColumnSortGoals) return "tap id:GameCard:ColumnSort\nexpect state Game_ColumnSort\nexpect screen LevelGoalsPopUp\nwait 1.5s\n";
    if (screen == Screen::ColumnSortLevel) return "tap id:GameCard:ColumnSort\nexpect state Game_ColumnSort\nexpect screen LevelGoalsPopUp\n"
                                                           "tap id:LevelGoalsPopUp.Primary\nwait 1.5s\n";
    return "tap id:GameCard:ClosetSort\nexpect screen StartMinigamePopup\nwait 0.5s\ntap id:StartMinigamePopup.Primary\n"
           "expect state Game_ClosetSort\nexpect screen LevelGoalsPopUp\ntap id:LevelGoalsPopUp.Primary\nwait 1.5s\n";
}

// A window host showing `screen`, stepped until it is up; null without a display.
std::unique_ptr<engine::EngineHost> OpenScreen(Screen screen, const fs::path& dataDir, engine::RendererChoice renderer) {
    parlor::ProcessState::Reset();
    engine::Console::SetStderrEnabled(false);
    engine::HostOptions options;
    options.headless = false;
    options.renderer = renderer;
    std::string error;
    auto host = engine::EngineHost::Create(options, error);
    if (!host) return nullptr;
    auto& engine = host->GetEngine();
    if (screen == Screen::Demo) {
        parlor::app::RegisterDemoScene(engine);
        (void)engine.Scenes().LoadSceneAsync(parlor::app::kDemoSceneAddress);
        for (int i = 0; i < 10; ++i) host->Step(1.0f / 60);
        return host;
    }
    if (screen == Screen::ClosetSortLevel) {
        fs::create_directories(dataDir);
        fs::remove(dataDir / "prefs.json.bak");
        // The clone's play-script saves sit beside its assets folder.
        const fs::path saves = engine::AssetPaths::FindRoot().parent_path() / "tests/fixtures/Saves/PlayScripts";
        fs::copy_file(saves / "closet_sort_unlocked.json", dataDir / "prefs.json",
                      fs::copy_options::overwrite_existing);
    }
    parlor::BootScene::Setup setup;
    setup.dataDirectory = dataDir;
    setup.assetsRoot = engine::AssetPaths::FindRoot();
    parlor::BootScene::Register(engine.Scenes().Registry(), setup);
    (void)engine.Scenes().LoadSceneAsync(parlor::BootScene::Address);
    for (int frame = 0; frame < 600; ++frame) {
        host->Step(1.0f / 60);
        auto* states = parlor::ServiceLocator::Global().TryGet<parlor::GameStateService>();
        if (states && states->CurrentState() == parlor::GameStateType::Main && !states->IsTransitioning()) break;
    }
    for (int i = 0; i < 10; ++i) host->Step(1.0f / 60);  // let the menu's entrance settle
    if (screen == Screen::MainMenu) return host;
    auto parsed = parlor::PlayScript::Parse(LevelScript(screen), "level");
    if (!parsed.script) return nullptr;
    parlor::PlayScriptRunner runner(std::move(*parsed.script), *host);
    for (int frame = 0; frame < 1200; ++frame) {
        host->Step(1.0f / 60);
        if (runner.Tick() != parlor::PlayScriptRunner::Status::Running) break;
    }
    return runner.GetStatus() == parlor::PlayScriptRunner::Status::Finished ? std::move(host) : nullptr;
}

// range(0): 0 the screen as it is (an unchanged frame is not drawn again, a changed one only
// where it changed when the renderer can), 1 drawn whole every frame. range(1): the renderer.
void WindowFrame(benchmark::State& state, Screen screen) {
    if (!HasDisplay()) return state.SkipWithError("no display: run under xvfb-run");
    fs::path dir = fs::temp_directory_path() / ("parlor-bench-window-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        const auto renderer = state.range(1) == 1 ? engine::RendererChoice::Gpu : engine::RendererChoice::Auto;
        auto host = OpenScreen(screen, dir, renderer);
        if (!host) return state.SkipWithError("the window did not open or the level did not start");
        bool redraw = state.range(0) == 1;
        long presented = 0;
        // What the drawn frames submitted: draw calls, and the output pixels filled besides the
        // clear and of those textured.
        double calls = 0, area = 0, textured = 0, damaged = 0;
        for (auto _ : state) {
            if (redraw) host->RedrawNextFrame();
            host->Step(1.0f / 60);
            if (!host->LastStepPresented()) continue;
            ++presented;
            const engine::SdlRenderer& renderer = *host->WindowRenderer();
            calls += renderer.LastFrameDrawCalls();
            area += renderer.LastFrameArea();
            textured += renderer.LastFrameTexturedArea();
            damaged += renderer.LastFrameDamagedArea();
        }
        state.SetLabel(host->WindowRenderer()->BackendName());
        state.counters["presented"] = benchmark::Counter(static_cast<double>(presented), benchmark::Counter::kAvgIterations);
        if (presented > 0) {
            double n = static_cast<double>(presented);
            state.counters["calls"] = calls / n;
            state.counters["pixels"] = area / n;
            state.counters["textured"] = textured / n;
            state.counters["redrawn"] = damaged / n;  // output pixels redrawn, the clear included
        }
        host.reset();
    }
    parlor::ProcessState::Reset();
    fs::remove_all(dir);
}

void BM_WindowFrameMainMenu(benchmark::State& state) { WindowFrame(state, Screen::MainMenu); }
BENCHMARK(BM_WindowFrameMainMenu)->ArgsProduct({{0, 1}, {0, 1}})->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_WindowFrameDemo(benchmark::State& state) { WindowFrame(state, Screen::Demo); }
BENCHMARK(BM_WindowFrameDemo)->ArgsProduct({{0, 1}, {0, 1}})->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// A game's first level on screen, drawn every frame (a level played moves something most frames).
void BM_WindowFrameColumnSortLevel(benchmark::State& state) { WindowFrame(state, Screen::ColumnSortLevel); }
BENCHMARK(BM_WindowFrameColumnSortLevel)->ArgsProduct({{1}, {0, 1}})->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_WindowFrameClosetSortLevel(benchmark::State& state) { WindowFrame(state, Screen::ClosetSortLevel); }
BENCHMARK(BM_WindowFrameClosetSortLevel)->ArgsProduct({{1}, {0, 1}})->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// The column-sort level under its goals pop-up, drawn in a window of its own by a renderer of
// the kind the game picks: range(0) 0, each frame only the pop-up's dimmer changes (it fades);
// 1, the same list drawn whole each frame (the window exposed).
void BM_WindowDimmerFade(benchmark::State& state) {
    if (!HasDisplay()) return state.SkipWithError("no display: run under xvfb-run");
    fs::path dir = fs::temp_directory_path() / ("parlor-bench-dimmer-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        auto host = OpenScreen(Screen::ColumnSortGoals, dir, engine::RendererChoice::Auto);
        if (!host) return state.SkipWithError("the window did not open or the level did not start");
        engine::DrawList list = host->LastFrame();
        engine::DrawItem* dimmer = nullptr;
        for (engine::DrawItem& item : list.Items())
            if (item.kind == engine::DrawKind::Quad && item.color.a > 0 && item.color.a < 1 && item.color.r <= 0 && item.color.g <= 0 &&
                item.color.b <= 0 && std::min(item.corners[0].x, item.corners[2].x) <= 0 &&
                std::max(item.corners[0].x, item.corners[2].x) >= static_cast<float>(list.width))
                dimmer = &item;
        if (!dimmer) return state.SkipWithError("no dimmer under the goals pop-up");
        std::string error;
        auto window = engine::Window::TryOpen({}, error);
        auto renderer = window ? engine::SdlRenderer::Create(*window, host->Sprites(), host->Text(), error, engine::RendererChoice::Auto) : nullptr;
        if (!renderer) return state.SkipWithError(error.c_str());
        const float alpha = dimmer->color.a;
        bool whole = state.range(0) == 1;
        renderer->Render(list);
        long frame = 0;
        for (auto _ : state) {
            if (whole) renderer->Invalidate();
            else dimmer->color.a = alpha * (++frame % 2 ? 0.9f : 1.0f);
            renderer->Render(list);
        }
        state.SetLabel(renderer->BackendName());
        renderer.reset();
        window.reset();
        host.reset();
    }
    parlor::ProcessState::Reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_WindowDimmerFade)->Arg(0)->Arg(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
