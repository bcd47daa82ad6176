/*
 * Holds the outline's settings and owns the pass built from them. A setter stores its value and
 * rebuilds the pass only if one exists, so settings made before Create wait for it.
 */
#include "Rendering/StencilOutlineFeature.h"

namespace parlor {

void StencilOutlineFeature::SetOutlineMaterial(std::optional<OutlineMaterial> material) {
    _outlineMaterial = material;
    if (_pass) Create();
}

void StencilOutlineFeature::SetRenderPassEvent(RenderPassEvent event) {
    _renderPassEvent = event;
    if (_pass) Create();
}

void StencilOutlineFeature::SetOutlineRenderingLayerMask(uint32_t mask) {
    _outlineRenderingLayerMask = mask;
    if (_pass) Create();
}

void StencilOutlineFeature::SetStencilRef(uint8_t reference) {
    _stencilRef = reference;
    if (_pass) Create();
}

// Replaces any earlier pass, and with it that pass's sprite key and cached rims.
void StencilOutlineFeature::Create() {
    // Each pass keeps its own state, so disposing one feature never pulls it from another's pass.
    _pass = std::make_unique<StencilOutlinePass>(_outlineMaterial.value_or(OutlineMaterial{}), _outlineRenderingLayerMask, _stencilRef);
    _pass->SetEvent(_renderPassEvent);
}

void StencilOutlineFeature::AddRenderPasses(std::vector<IRenderPass*>& queue) {
    // The queue borrows the pointer: it is valid until the next setter, Create or Dispose.
    if (_outlineMaterial && _pass) queue.push_back(_pass.get());
}

void StencilOutlineFeature::Dispose(bool /*disposing*/) { _pass.reset(); }

}  // namespace parlor
