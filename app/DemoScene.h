#pragma once

namespace engine {
class Engine;
}

namespace parlor::app {

// The engine's demo screen, shown until the game's own start-up takes over: a panel, a title,
// a button that counts taps, a star that drifts across the board and three liquid-sort bottles.
inline constexpr const char* kDemoSceneAddress = "Demo";
void RegisterDemoScene(engine::Engine& engine);

}  // namespace parlor::app
