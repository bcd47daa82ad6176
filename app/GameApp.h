#pragma once

#include <memory>

#include "AppOptions.h"

namespace engine {
class Engine;
class Scene;
class EngineHost;
template <class T>
class Task;
}

namespace parlor {
class PlayScriptRunner;
}

namespace parlor::app {

// Builds the engine host for the chosen mode (window or headless), loads the first scene and runs
// the frame loop until the window closes, the frame count is reached, the play script ends or the
// game quits.
class GameApp {
public:
    // The exit status of a run whose start-up failed ("BootFailed" on the boot screen), so that
    // tools and CI can tell it from a run that reached the game.
    static constexpr int kStartupFailedStatus = 3;

    explicit GameApp(AppOptions options);
    ~GameApp();
    int Run();

private:
    int Loop(engine::EngineHost& host);
    // The boot scene, or the demo screen with --demo.
    engine::Task<engine::Scene*> LoadFirstScene(engine::Engine& engine) const;
    bool Finish(engine::EngineHost& host);
    // Says when the start-up failed; false then.
    static bool ReportStartup();
    // Says how the play script ended; false unless it passed.
    static bool ReportScript(const PlayScriptRunner& script, long frames);
    AppOptions _options;
};

}  // namespace parlor::app
