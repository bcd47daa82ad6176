#include "GameApp.h"

#include <cstdio>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/storage/DataDirectory.h"

namespace parlor::app {

namespace {
constexpr long kDefaultHeadlessFrames = 300;
constexpr float kFrameTime = 1.0f / 60.0f;
}  // namespace

int GameApp::Run() {
    try {
        return RunHeadless();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "parlor: %s\n", e.what());
        return 1;
    }
}

int GameApp::RunHeadless() {
    engine::Engine engine;
    long frames = _options.frames.value_or(kDefaultHeadlessFrames);
    for (long i = 0; i < frames && !engine.QuitRequested(); ++i) engine.Tick(kFrameTime);
    return 0;
}

}  // namespace parlor::app
