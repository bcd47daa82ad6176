/*
 * Runs one session of the program and turns its outcome into an exit status. Run locks the data
 * folder, creates the host and hands it to Loop, which reads the script and fixtures, chooses the
 * clock, starts the first scene and steps the frames. LockDataFolder has to come before
 * LoadFirstScene, which passes the chosen folder on to the boot scene. An exception that reaches
 * Run gives status 1, an unreadable script or fixture 2, and a failed start-up 3.
 */
#include "GameApp.h"

#include <SDL2/SDL_timer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>

#include "BottlesDemo.h"
#include "ArrowsFieldDemo.h"
#include "FieldDemo.h"
#include "DemoScene.h"
#include "EffectsDemoScene.h"
#include "LevelWinDemo.h"
#include "WidgetsDemo.h"
#include "Game/Minigames/LiquidSort/Prototype/PourPrototypeScene.h"
#include "Game/Modules/Main/BootScene.h"
#include "Services/Automation/PlayScriptRunner.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Screens/BootScreenPresenter.h"
#include "engine/assets/AssetPaths.h"
#include "engine/async/Task.h"
#include "engine/core/Application.h"
#include "engine/sdk/ads/AdMediationSimulator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemClock.h"
#include "engine/platform/EngineHost.h"
#include "engine/platform/Window.h"
#include "Services/AdjustService/AttributionFixture.h"
#include "Services/Satori/LiveOpsFixture.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/DataFolderLock.h"

namespace parlor::app {

namespace {
constexpr long kDefaultHeadlessFrames = 300;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f;  // a stall (a dragged window) must not fast-forward the game
}  // namespace

GameApp::GameApp(AppOptions options) : _options(std::move(options)) {}
// Defined here because the header only declares DataFolderLock, and the unique_ptr member needs
// the full type to delete it.
GameApp::~GameApp() = default;

int GameApp::Run() {
    try {
        if (!LockDataFolder()) return 1;
        engine::HostOptions hostOptions;
        hostOptions.headless = _options.headless;
        hostOptions.width = _options.width;
        hostOptions.height = _options.height;
        hostOptions.device = _options.device;
        hostOptions.renderer = _options.renderer;
        // The drawn pictures (the player avatars) ship as PNGs in the assets' sprite folder.
        try {
            hostOptions.spriteFolder = (engine::AssetPaths::FindRoot(_options.assetsDir) / "Sprites").string();
        } catch (const std::exception&) {
            // No assets: the boot reports it; the built-in sprites still draw.
        }
        std::string error;
        auto host = engine::EngineHost::Create(hostOptions, error);
        if (!host) {
            std::fprintf(stderr, "parlor: %s\n", error.c_str());
            // The hint goes only with the missing-display error; other host failures print their
            // message alone.
            if (error == engine::Window::NoDisplayError)
                std::fputs("To run without a display: parlor --headless [--frames N] [--screenshot out.png]\n", stderr);
            return 1;
        }
        return Loop(*host);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "parlor: %s\n", e.what());
        return 1;
    }
}

int GameApp::Loop(engine::EngineHost& host) {
    std::unique_ptr<PlayScriptRunner> script;
    if (!_options.script.empty()) {
        // Parsed before any scene loads, so a bad script ends the run with status 2 at once.
        auto parsed = PlayScript::Load(_options.script);
        if (!parsed.script) {
            std::fprintf(stderr, "parlor: %s\n", parsed.error.c_str());
            return 2;
        }
        script = std::make_unique<PlayScriptRunner>(std::move(*parsed.script), host);
    }
    if (!_options.liveOpsFixture.empty()) {
        try {
            // Kept as a shared read-only member, which LoadFirstScene copies into the boot set-up.
            // The local catch names the option at fault and returns 2, where Run's catch would
            // give 1.
            _liveOpsFixture = std::make_shared<const LiveOpsFixture>(LiveOpsFixture::ReadFile(_options.liveOpsFixture));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "parlor: --liveops-fixture %s\n", e.what());
            return 2;
        }
    }
    if (!_options.attributionFixture.empty()) {
        try {
            _attributionFixture = std::make_shared<const AttributionFixture>(AttributionFixture::ReadFile(_options.attributionFixture));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "parlor: --attribution-fixture %s\n", e.what());
            return 2;
        }
    }
    // Set ahead of LoadFirstScene, so the scene's first ad request already meets this answer.
    if (_options.adNoFill) engine::AdMediationSimulator::Instance().SetDefaultLoadAnswer({false, {204, "No Fill"}, 0.0});

    auto& engine = host.GetEngine();
    // Counted runs (tests, tools) and scripts step a fixed 1/60 s so they repeat exactly; an
    // open-ended window run follows the wall clock. A script runs until it ends (--frames caps it).
    std::optional<long> frames = _options.frames;
    // 300 frames of 1/60 s are 5 s of game time. With a script the count stays empty and the loop
    // has no frame limit.
    if (!frames && host.IsHeadless() && !script) frames = kDefaultHeadlessFrames;
    const bool fixedStep = frames.has_value() || script;
    // A stepped run's clock moves with its frames, from the moment it starts: level timers and
    // everything else measured on the game clock see the same time as the frames do, however
    // fast the machine steps them.
    std::shared_ptr<engine::ManualClock> steppedClock;
    if (fixedStep) {
        steppedClock = std::make_shared<engine::ManualClock>(engine.Clock().UtcNow(), engine.Clock().LocalOffset());
        // The swap comes before the first scene is loaded; code that read the old clock during
        // loading would hold times that do not move with the frames.
        engine.SetClock(steppedClock);
    }
    auto load = LoadFirstScene(engine);
    std::optional<WidgetsDemo> widgetsDemo;
    if (_options.demoWidgets) widgetsDemo.emplace();
    std::optional<BottlesDemo> bottlesDemo;
    if (_options.demoBottles) bottlesDemo.emplace(static_cast<LevelDifficulty>(*_options.demoBottles));
    std::optional<LevelWinDemo> levelWinDemo;
    if (_options.demoLevelWin) levelWinDemo.emplace();
    std::optional<FieldDemo> fieldDemo;
    std::optional<ArrowsFieldDemo> arrowsDemo;
    std::string arrowsAction;
    int arrowsLevel = 0;
    // ArrowsFieldDemo gets the first look at the mode, and other non-empty text goes to FieldDemo.
    // The parsed action and level serve only this test, since the demo is given the raw text.
    if (ArrowsFieldDemo::Parse(_options.demoField, arrowsAction, arrowsLevel)) arrowsDemo.emplace(_options.demoField);
    else if (!_options.demoField.empty()) fieldDemo.emplace(_options.demoField);

    // Read after LoadFirstScene returns, so the time spent in that call is not added to the first
    // frame.
    uint64_t last = SDL_GetPerformanceCounter();
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    long stepped = 0;
    for (long frame = 0; !frames || frame < *frames; ++frame) {
        // Counted on entry, so the frame that ends the run is included: a script that ends in the
        // first pass reports 1 frame, while the loop index is still 0.
        ++stepped;
        float dt = kFrameTime;
        uint64_t frameStart = SDL_GetPerformanceCounter();
        if (!fixedStep) {
            uint64_t now = frameStart;
            // A stall of 0.25 s is handed on as 0.1 s; the other 0.15 s are dropped, not caught up
            // later.
            dt = std::clamp(static_cast<float>((now - last) / ticksPerSecond), 0.0f, kLongestFrame);
            last = now;
        }
        // Advanced before the step, so code run in this frame reads a time that already includes
        // dt.
        if (steppedClock)
            steppedClock->Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(dt)));
        // Leaves before the demos and the script tick, so a script still under way is reported as
        // stopped before its end.
        if (!host.Step(dt) || engine.QuitRequested()) break;
        if (load.IsFaulted()) {
            // The exception passes through Loop to Run, so the quitting signal, the script report
            // and the screenshot are all skipped.
            load.Result();  // rethrows the scene's failure
        }
        if (widgetsDemo) widgetsDemo->Tick();
        if (bottlesDemo) bottlesDemo->Tick();
        if (levelWinDemo) levelWinDemo->Tick();
        if (fieldDemo) fieldDemo->Tick();
        if (arrowsDemo) arrowsDemo->Tick();
        if (script && script->Tick() != PlayScriptRunner::Status::Running) break;
        // A stepped window run pauses only briefly per frame and is not held to real time.
        if (!host.IsHeadless() && fixedStep) SDL_Delay(1);
        if (!host.IsHeadless() && !fixedStep) {
            // A minimised window sleeps until it is shown; an unchanged or unsynchronised frame
            // waits out the rest of its 1/60 s instead of spinning.
            host.WaitWhileHidden(100);
            // Time spent waiting while hidden counts too. A frame of 6 ms leaves 10.67 ms, cut to
            // a delay of 10.
            double spent = (SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
            if (spent < kFrameTime) SDL_Delay(static_cast<Uint32>((kFrameTime - spent) * 1000));
        }
    }
    engine::Application::Quitting().Emit();
    // The first failure decides the status: a failed script returns 1 before a screenshot is
    // written, and either one hides a failed start-up.
    if (script && !ReportScript(*script, stepped)) return 1;
    if (!Finish(host)) return 1;
    return ReportStartup() ? 0 : kStartupFailedStatus;
}

bool GameApp::LockDataFolder() {
    // These three demos leave both the folder and the lock unset, so they can run beside a game.
    // LoadFirstScene must return early for the same three, as its boot path uses the folder.
    if (_options.demo || _options.demoEffects || _options.demoPour) return true;
    std::filesystem::path folder = engine::DataDirectory::Resolve(_options.dataDir);
    // The widgets' fixture goes into a save of its own, not the player's.
    if (_options.demoWidgets && _options.dataDir.empty()) folder = engine::DataDirectory::Resolve((folder / "widgets-demo").string());
    if (_options.demoLevelWin && _options.dataDir.empty()) folder = engine::DataDirectory::Resolve((folder / "level-win-demo").string());
    // A folder named by the user is taken as it is. Each test builds on the folder so far, so the
    // widgets and field demos together give widgets-demo/field-demo.
    if (!_options.demoField.empty() && _options.dataDir.empty())
        folder = engine::DataDirectory::Resolve((folder / "field-demo").string());
    std::string error;
    // Held in a member, so the folder stays locked for as long as the GameApp lives.
    _dataLock = engine::DataFolderLock::TryAcquire(folder, error);
    if (!_dataLock) {
        if (error == engine::DataFolderLock::AlreadyHeldError)
            std::fprintf(stderr, "%s %s\n", kAlreadyRunningMessage, folder.c_str());
        else
            std::fprintf(stderr, "parlor: %s\n", error.c_str());
        return false;
    }
    _dataDirectory = std::move(folder);
    return true;
}

bool GameApp::ReportStartup() {
    // The boot screen holds the failure it shows in place of the loading text.
    const auto* bootScreen = ServiceLocator::Global().TryGet<BootScreenPresenter>();
    // A run without a registered boot screen, or with one that holds no error, counts as started.
    if (!bootScreen || !bootScreen->StartupError()) return true;
    std::fprintf(stderr, "parlor: the start-up failed (%s)\n", bootScreen->StartupError()->c_str());
    return false;
}

engine::Task<engine::Scene*> GameApp::LoadFirstScene(engine::Engine& engine) const {
    if (_options.demo) {
        RegisterDemoScene(engine);
        return engine.Scenes().LoadSceneAsync(kDemoSceneAddress);
    }
    if (_options.demoEffects) {
        RegisterEffectsDemoScene(engine);
        return engine.Scenes().LoadSceneAsync(kEffectsDemoSceneAddress);
    }
    if (_options.demoPour) {
        liquidsort::PourPrototypeScene::Register(engine);
        return engine.Scenes().LoadSceneAsync(liquidsort::PourPrototypeScene::Address);
    }
    BootScene::Setup setup;
    setup.dataDirectory = _dataDirectory;
    // An exception here leaves at once, as this is a plain function and not a coroutine; Run
    // prints it and returns 1.
    setup.assetsRoot = engine::AssetPaths::FindRoot(_options.assetsDir);
    setup.liveOpsFixture = _liveOpsFixture;
    setup.attributionFixture = _attributionFixture;
    BootScene::Register(engine.Scenes().Registry(), setup);
    return engine.Scenes().LoadSceneAsync(BootScene::Address);
}

bool GameApp::ReportScript(const PlayScriptRunner& script, long frames) {
    switch (script.GetStatus()) {
        case PlayScriptRunner::Status::Finished:
            std::printf("parlor: play script %s passed (%zu steps)\n", script.Script().Name().c_str(), script.Script().Steps().size());
            std::printf("parlor: %ld frames\n", frames);  // what a benchmark compares per frame
            return true;
        case PlayScriptRunner::Status::Failed: std::fprintf(stderr, "parlor: play script failed: %s\n", script.Error().c_str()); return false;
        // Still running after the loop means that the frame limit, a closed window or a quit came
        // first, which is reported as a failure below.
        case PlayScriptRunner::Status::Running: break;
    }
    // The step index counts from zero, so index 4 of a ten-step script prints as step 5 of 10.
    std::fprintf(stderr, "parlor: play script %s stopped before its end, at step %zu of %zu\n", script.Script().Name().c_str(),
                 script.CurrentStepIndex() + 1, script.Script().Steps().size());
    return false;
}

bool GameApp::Finish(engine::EngineHost& host) {
    // With no path given there is nothing to save, which counts as success.
    if (_options.screenshot.empty()) return true;
    std::string error;
    if (!host.SaveScreenshot(_options.screenshot, error)) {
        std::fprintf(stderr, "parlor: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace parlor::app
