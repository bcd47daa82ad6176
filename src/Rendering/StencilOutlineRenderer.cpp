/*
 * Draws the outlines from inside the world's own drawing: Populate wraps the list it is given in a
 * frame and hands it straight to the feature's pass.
 */
#include "Rendering/StencilOutlineRenderer.h"

#include <limits>

#include "Rendering/RenderFrame.h"
#include "Rendering/StencilOutlinePass.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"

namespace parlor {

StencilOutlineRenderer::StencilOutlineRenderer() {
    // After every other world renderer, and never outlined itself.
    SetSortingLayer(std::numeric_limits<int>::max());
    SetOrderInLayer(std::numeric_limits<int>::max());
    // Mask 0 fails the pass's bit test, so the pass never calls this Populate from within itself.
    SetRenderingLayerMask(0);
    _feature.SetOutlineMaterial(OutlineMaterial{});
    _feature.Create();
}

StencilOutlineRenderer::~StencilOutlineRenderer() = default;

void StencilOutlineRenderer::Populate(engine::DrawList& list, const engine::Camera& camera) const {
    engine::SpriteLibrary* sprites = engine::SpriteLibrary::CurrentForLoading();
    StencilOutlinePass* pass = _feature.Pass();
    if (!sprites || !pass) return;
    // Kept between draws, since the pass rebuilds its scratch renderer when the text service's
    // address changes.
    if (!_text) _text = std::make_unique<engine::TextService>();
    RenderFrame frame{GetEngine(), camera, list, *sprites, *_text};
    pass->RecordRenderGraph(frame);
}

}  // namespace parlor
