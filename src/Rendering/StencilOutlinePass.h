#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Rendering/IRenderPass.h"
#include "Rendering/OutlineMaterial.h"
#include "engine/render/Bitmap.h"

namespace engine {
class SoftwareRenderer;
class SpriteLibrary;
class TextService;
}  // namespace engine

namespace parlor {

// Outlines the world renderers on a rendering layer in two steps: their silhouettes are drawn,
// without colour, into a stencil that marks every pixel they cover (also where other objects
// hide them), then the outline material, the silhouettes widened by its width, is drawn wherever
// the stencil is not marked, so only the rim shows around the objects' own colours. The rim is
// drawn as one picture over the region it covers.
class StencilOutlinePass final : public IRenderPass {
public:
    static constexpr const char* kProfilingName = "Stencil Outline";

    StencilOutlinePass(OutlineMaterial outlineMaterial, uint32_t renderingLayerMask, uint8_t stencilRef);
    ~StencilOutlinePass() override;

    RenderPassEvent Event() const override { return _renderPassEvent; }
    void SetEvent(RenderPassEvent event) { _renderPassEvent = event; }
    void RecordRenderGraph(RenderFrame& frame) override;

    // The sprite the rim is published under; unique to this pass.
    const std::string& SpriteKey() const { return _spriteKey; }

private:
    engine::SoftwareRenderer& Scratch(const engine::SpriteLibrary& sprites, const engine::TextService& text);

    OutlineMaterial _outlineMaterial;
    uint32_t _renderingLayerMask;
    uint8_t _stencilRef;
    RenderPassEvent _renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    std::string _spriteKey;
    // Draws the silhouettes off screen.
    std::unique_ptr<engine::SoftwareRenderer> _scratch;
    const engine::SpriteLibrary* _scratchSprites = nullptr;
    const engine::TextService* _scratchText = nullptr;
    // The rim last published and where.
    engine::Bitmap _published;
    const engine::SpriteLibrary* _publishedTo = nullptr;
    // The last frame's silhouettes, as placed in their region, and what they drew: the same
    // silhouettes on the same sprites draw the same rim, which is not worked out again.
    struct Last;
    std::unique_ptr<Last> _last;
};

}  // namespace parlor
