#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Rendering/OutlineMaterial.h"
#include "Rendering/StencilOutlineFeature.h"
#include "engine/world/Renderer2D.h"

namespace engine {
class TextService;
}

namespace parlor {

// Runs the stencil outline in a scene's world drawing: placed last in the draw order, it outlines
// the world renderers whose rendering-layer mask shares a bit with its outline mask, as the pass
// after the opaque world would. Draws nothing without a host's sprite library (the rim is a
// sprite of its own) or while no renderer carries the bit.
class StencilOutlineRenderer final : public engine::Renderer2D {
public:
    StencilOutlineRenderer();
    ~StencilOutlineRenderer() override;

    void SetOutlineMaterial(OutlineMaterial material) { _feature.SetOutlineMaterial(material); }
    void SetOutlineRenderingLayerMask(uint32_t mask) { _feature.SetOutlineRenderingLayerMask(mask); }
    const StencilOutlineFeature& Feature() const { return _feature; }

    void Populate(engine::DrawList& list, const engine::Camera& camera) const override;

private:
    // The pass keeps its scratch picture between frames; drawing does not change what is outlined.
    mutable StencilOutlineFeature _feature;
    mutable std::unique_ptr<engine::TextService> _text;
};

}  // namespace parlor
