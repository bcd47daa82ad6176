#pragma once

#include "AppOptions.h"

namespace parlor::app {

// Builds the engine for the chosen mode (window or headless) and runs the frame loop.
class GameApp {
public:
    explicit GameApp(AppOptions options) : _options(std::move(options)) {}
    int Run();

private:
    int RunHeadless();
    AppOptions _options;
};

}  // namespace parlor::app
