#pragma once

namespace engine {
class Engine;
}

namespace parlor::app {

// The engine's demo screen, shown until the game's own start-up takes over: a panel, a title,
// a button that counts taps and a star that drifts across the board.
inline constexpr const char* kDemoSceneAddress = "Demo";
void RegisterDemoScene(engine::Engine& engine);

}  // namespace parlor::app
