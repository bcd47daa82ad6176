#pragma once

namespace engine {
class SceneRegistry;
class TemplateRegistry;
}  // namespace engine

namespace parlor::arrowsaway {

// The arrows-away scene: the fixed camera, the game camera, the tutorial, the parent of the
// level's root view, the HUD and the installer of its services.
struct ArrowsAwayScene {
    static void Register(engine::SceneRegistry& scenes);
    static void RegisterTemplates(engine::TemplateRegistry& templates);
};

}  // namespace parlor::arrowsaway
