#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Rendering/IRenderFeature.h"
#include "Rendering/OutlineMaterial.h"
#include "Rendering/RenderPassEvent.h"
#include "Rendering/StencilOutlinePass.h"

namespace parlor {

// Outlines the world objects on a rendering layer (the selected bottle, the chosen tile). Without
// an outline material it adds no pass. Changing a setting rebuilds the pass.
class StencilOutlineFeature final : public IRenderFeature {
public:
    void SetOutlineMaterial(std::optional<OutlineMaterial> material);
    void SetRenderPassEvent(RenderPassEvent event);
    void SetOutlineRenderingLayerMask(uint32_t mask);
    // Written and tested in the stencil; also its read and write mask.
    void SetStencilRef(uint8_t reference);

    const std::optional<OutlineMaterial>& GetOutlineMaterial() const { return _outlineMaterial; }
    uint32_t OutlineRenderingLayerMask() const { return _outlineRenderingLayerMask; }
    uint8_t StencilRef() const { return _stencilRef; }
    // Null before Create and after Dispose.
    StencilOutlinePass* Pass() const { return _pass.get(); }

    void Create() override;
    void AddRenderPasses(std::vector<IRenderPass*>& queue) override;
    void Dispose(bool disposing) override;

private:
    std::optional<OutlineMaterial> _outlineMaterial;
    RenderPassEvent _renderPassEvent = RenderPassEvent::AfterRenderingOpaques;
    uint32_t _outlineRenderingLayerMask = 2;
    uint8_t _stencilRef = 64;
    std::unique_ptr<StencilOutlinePass> _pass;
};

}  // namespace parlor
