#pragma once

namespace engine {
class Scene;
class SceneRegistry;
}  // namespace engine

namespace parlor::tablesort {

// The table-sort game state's scene.
struct TableSortScene {
    static void Build(engine::Scene& scene);
    static void Register(engine::SceneRegistry& scenes);
};

}  // namespace parlor::tablesort
