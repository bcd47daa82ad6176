#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Rendering/IRenderPass.h"
#include "Rendering/OutlineMaterial.h"
#include "engine/render/Bitmap.h"

namespace engine {
class DrawList;
class SoftwareRenderer;
class SpriteLibrary;
class TextService;
}  // namespace engine

namespace parlor {

// Outlines the world renderers on a rendering layer in two steps: their silhouettes are drawn,
// without colour, into a stencil that marks every pixel they cover (also where other objects
// hide them), then the outline material, the silhouettes widened by its width, is drawn wherever
// the stencil is not marked, so only the rim shows around the objects' own colours. Silhouettes
// whose rims cannot meet get pictures of their own, each over the region it covers: an item that
// moves makes only its own picture again, and the pictures leave out the space between them.
class StencilOutlinePass final : public IRenderPass {
public:
    static constexpr const char* kProfilingName = "Stencil Outline";

    StencilOutlinePass(OutlineMaterial outlineMaterial, uint32_t renderingLayerMask, uint8_t stencilRef);
    ~StencilOutlinePass() override;

    RenderPassEvent Event() const override { return _renderPassEvent; }
    void SetEvent(RenderPassEvent event) { _renderPassEvent = event; }
    void RecordRenderGraph(RenderFrame& frame) override;

    // The sprite the (first) rim is published under; unique to this pass. Further rims of the
    // same frame take this key with "#2", "#3", ... after it.
    const std::string& SpriteKey() const { return _spriteKey; }

private:
    struct Rim;
    engine::SoftwareRenderer& Scratch(const engine::SpriteLibrary& sprites, const engine::TextService& text);
    // Draws the rim of `silhouettes` (placed in the region from `x0`, `y0`, `w` by `h`) into `rim`'s
    // picture, or reuses the one it drew for the same silhouettes; adds its item to the frame.
    void DrawRim(RenderFrame& frame, engine::DrawList silhouettes, int x0, int y0, int x1, int y1, Rim& rim);
    // Whether the sprites replaced since `generation` are this pass's own rims only.
    bool OnlyRimsReplacedSince(const engine::SpriteLibrary& sprites, uint64_t generation) const;

    OutlineMaterial _outlineMaterial;
    uint32_t _renderingLayerMask;
    uint8_t _stencilRef;
    RenderPassEvent _renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    std::string _spriteKey;
    // Draws the silhouettes off screen.
    std::unique_ptr<engine::SoftwareRenderer> _scratch;
    const engine::SpriteLibrary* _scratchSprites = nullptr;
    const engine::TextService* _scratchText = nullptr;
    // One for each rim of the last frame, in the order of their first silhouettes.
    std::vector<std::unique_ptr<Rim>> _rims;
};

}  // namespace parlor
