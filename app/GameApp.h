#pragma once

#include <memory>

#include "AppOptions.h"

namespace engine {
class EngineHost;
}

namespace parlor::app {

// Builds the engine host for the chosen mode (window or headless), loads the first scene and runs
// the frame loop until the window closes, the frame count is reached or the game quits.
class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();
    int Run();

private:
    int Loop(engine::EngineHost& host);
    bool Finish(engine::EngineHost& host);
    AppOptions _options;
};

}  // namespace parlor::app
