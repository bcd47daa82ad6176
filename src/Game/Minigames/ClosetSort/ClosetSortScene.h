#pragma once

namespace engine {
class Scene;
class SceneRegistry;
}  // namespace engine

namespace parlor::closetsort {

// The closet-sort scene: its camera, backdrop, board parent, tutorial, sounds and installers.
struct ClosetSortScene {
    static void Build(engine::Scene& scene);
    // Under the closet-sort game state's scene address.
    static void Register(engine::SceneRegistry& scenes);
};

}  // namespace parlor::closetsort
