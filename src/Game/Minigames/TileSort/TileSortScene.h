#pragma once

namespace engine {
class Scene;
class SceneRegistry;
}  // namespace engine

namespace parlor::tilesort {

// The tile-sort game state's scene: backdrop, board parent, tutorial, sounds, HUD and installer.
class TileSortScene {
public:
    static void Build(engine::Scene& scene);
    static void Register(engine::SceneRegistry& scenes);
};

}  // namespace parlor::tilesort
