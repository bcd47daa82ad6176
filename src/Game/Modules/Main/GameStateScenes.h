#pragma once

#include <string>
#include <vector>

#include "Services/GameStateService/GameStateType.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Engine;
class GameObject;
class Scene;
class SceneRegistry;
}  // namespace engine

namespace parlor {

// The scenes of the game states: the main menu and the nine mini-games, by catalogue address.
class GameStateScenes {
public:
    static constexpr const char* RootName = "SceneRoot";
    static constexpr const char* ContentName = "Content";

    // The main menu's first, then the mini-games' in game-state order.
    static std::vector<std::string> Addresses();
    // The scene of the main menu or of a mini-game state; empty for Boot and Loading.
    static std::string AddressOf(GameStateType state);
    // Registers an empty scene under every such address that has no builder yet, so that every
    // game state can be entered before its scene is filled.
    static void RegisterEmptyScenes(engine::SceneRegistry& registry);
    // The root every game-state scene starts from: its context (the main menu's own for the main
    // menu), its service locator and its gate, whose content is the returned child. The gate
    // unloads the scene when it is left.
    static engine::GameObject& BuildSceneRoot(engine::Scene& scene, bool isMainMenu);

    // The boot scene's camera, named so, outlives every game-state scene.
    static constexpr const char* SharedCameraName = "Main Camera";
    // The camera a board drawn through the shared camera takes: the boot scene's, never the
    // highest one, which may belong to a scene still shown while this one is built ahead (a
    // preloaded next game) and go with it. The highest camera when no boot camera exists.
    static engine::Camera* SharedCamera(engine::Engine& engine);
    // The screen a game scene's cameras and canvases take: the main camera's, else the canvas
    // default.
    static engine::Vector2 ScreenSizeFor(engine::Scene& scene);
    // A child camera of a game scene at `depth`, `size` half the visible height.
    static engine::Camera* AddCamera(engine::GameObject& parent, const char* name, int depth, engine::Vector2 screen, float size);
};

}  // namespace parlor
