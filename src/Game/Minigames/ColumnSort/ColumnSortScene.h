#pragma once

namespace engine {
class Engine;
class SceneRegistry;
}  // namespace engine

namespace parlor::columnsort {

// The column-sort scene: its board camera (drawing over the boot scene's while shown),
// background, frame, sounds, tutorial and the installer of its services.
struct ColumnSortScene {
    static void Register(engine::SceneRegistry& scenes);
};

}  // namespace parlor::columnsort
