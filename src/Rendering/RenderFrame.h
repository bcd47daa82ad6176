#pragma once

namespace engine {
class Camera;
class DrawList;
class Engine;
class SpriteLibrary;
class TextService;
}  // namespace engine

namespace parlor {

// What a render pass records into, once per camera and frame: the frame's draw list as far as it
// has been built, and the sprites and text the renderer draws it with.
struct RenderFrame {
    engine::Engine& engine;
    const engine::Camera& camera;
    engine::DrawList& list;
    // Passes may add sprites of their own (an image they computed this frame).
    engine::SpriteLibrary& sprites;
    const engine::TextService& text;
};

}  // namespace parlor
