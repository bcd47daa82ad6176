#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "AppOptions.h"

namespace engine {
class DataFolderLock;
class Engine;
class Scene;
class EngineHost;
template <class T>
class Task;
}

namespace parlor {
class LiveOpsFixture;
struct AttributionFixture;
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
    // A second game on the same data folder stops before its window opens, with status 1.
    static constexpr const char* kAlreadyRunningMessage = "parlor: the game is already running on the data folder";

    explicit GameApp(AppOptions options);
    ~GameApp();
    int Run();

private:
    int Loop(engine::EngineHost& host);
    // Chooses the data folder of the run (none for the demos without a save) and locks it;
    // false, having said why, when it cannot.
    bool LockDataFolder();
    // The boot scene, or the demo screen with --demo.
    engine::Task<engine::Scene*> LoadFirstScene(engine::Engine& engine) const;
    bool Finish(engine::EngineHost& host);
    // Says when the start-up failed; false then.
    static bool ReportStartup();
    // Says how the play script ended; false unless it passed.
    static bool ReportScript(const PlayScriptRunner& script, long frames);
    AppOptions _options;
    std::optional<std::filesystem::path> _dataDirectory;
    std::unique_ptr<engine::DataFolderLock> _dataLock;
    std::shared_ptr<const LiveOpsFixture> _liveOpsFixture;
    std::shared_ptr<const AttributionFixture> _attributionFixture;
};

}  // namespace parlor::app
