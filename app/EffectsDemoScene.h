#pragma once

namespace engine {
class Engine;
}

namespace parlor::app {

// The engine's animation and effect demo: a tutorial frame with a darkening overlay holding two
// holes, the pointing hand tapping the play button, and coins that fly to a counter when the
// button is pressed, the counter bumping by its animator on each arrival.
inline constexpr const char* kEffectsDemoSceneAddress = "EffectsDemo";
void RegisterEffectsDemoScene(engine::Engine& engine);

}  // namespace parlor::app
