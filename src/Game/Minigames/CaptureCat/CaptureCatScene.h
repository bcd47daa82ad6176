#pragma once

namespace engine {
class SceneRegistry;
class TemplateRegistry;
}  // namespace engine

namespace parlor::capturecat {

// The capture-cat scene: the base camera, the board camera and the highlight camera a booster
// pick stacks on it, the tutorial, the parent of the level's root view, the HUD and the
// installer of its services.
struct CaptureCatScene {
    // The world-space dimmer under a pick's candidates, a child of the highlight camera.
    static constexpr const char* PickDimmerName = "PickDimmer";

    static void Register(engine::SceneRegistry& scenes);
    static void RegisterTemplates(engine::TemplateRegistry& templates);
};

}  // namespace parlor::capturecat
