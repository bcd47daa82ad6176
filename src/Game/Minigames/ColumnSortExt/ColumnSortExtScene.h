#pragma once

namespace engine {
class SceneRegistry;
class TemplateRegistry;
}  // namespace engine

namespace parlor::columnsortext {

// The extended column sort's scene: its camera, backdrop and frame, the level's root view, the
// tutorial with the obstacle pop-ups, column sort's sounds, the HUD without booster buttons and
// the installer of its services.
struct ColumnSortExtScene {
    // The root view's template: the board and its tutorial placement.
    static constexpr const char* ViewTemplate = "ColumnSortExt/GameView";

    static void Register(engine::SceneRegistry& scenes);
    static void RegisterTemplates(engine::TemplateRegistry& templates);
};

}  // namespace parlor::columnsortext
