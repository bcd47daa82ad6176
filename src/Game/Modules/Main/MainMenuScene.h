#pragma once

namespace engine {
class Scene;
class SceneRegistry;
}  // namespace engine

namespace parlor {

// The shipped main-menu scene: the scene root every game-state scene has, whose context registers
// the main-menu screen and whose installer opens it on the screen stack.
class MainMenuScene {
public:
    // Under the main-menu address, unless a builder is registered there already.
    static void Register(engine::SceneRegistry& registry);
    static void Build(engine::Scene& scene);
};

}  // namespace parlor
