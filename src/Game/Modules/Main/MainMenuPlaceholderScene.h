#pragma once

namespace engine {
class Scene;
class SceneRegistry;
}  // namespace engine

namespace parlor {

// The main-menu scene until its screen exists: the scene root every game-state scene has, with
// the game's title and "Main menu" on it.
class MainMenuPlaceholderScene {
public:
    // Under the main-menu address, unless a builder is registered there already.
    static void Register(engine::SceneRegistry& registry);
    static void Build(engine::Scene& scene);
};

}  // namespace parlor
