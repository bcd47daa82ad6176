#pragma once

namespace engine {
class SceneRegistry;
}

namespace parlor::triplematch {

// The triple-match scene: the static camera, the field camera (orthographic, its size the
// config's) and the highlight camera a tutorial stacks on it, the physics world, the game's
// canvas, the tutorial with its camera, the parent of the level's root view, the HUD and the
// installer of its services.
struct TripleMatchScene {
    // The field camera outranks the stacked ones: the world has one pass, through the top camera.
    static constexpr int TutorialCameraDepth = 8;
    static constexpr int HighlightCameraDepth = 9;
    static constexpr int StaticCameraDepth = 10;
    static constexpr int FieldCameraDepth = 11;

    static void Register(engine::SceneRegistry& scenes);
};

}  // namespace parlor::triplematch
