#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/world/MaterialPropertyBlock.h"

namespace engine {

class Camera;
class DrawList;

// A world-space drawable. World items draw sorted by sorting layer, then order in layer, then
// hierarchy order, before the UI.
class Renderer2D : public Component {
public:
    // Inside masks: drawn only where an enabled sprite mask that affects its layer and order is.
    enum class MaskInteraction { None, VisibleInsideMask };

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    void SetSortingLayer(std::string_view name);
    int OrderInLayer() const { return _orderInLayer; }
    void SetOrderInLayer(int order) { _orderInLayer = order; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Bits naming the render passes that pick this renderer out (an outline pass, say).
    uint32_t RenderingLayerMask() const { return _renderingLayerMask; }
    void SetRenderingLayerMask(uint32_t mask) { _renderingLayerMask = mask; }
    // Per-renderer values for whatever builds this renderer's drawing; copied in and out.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _propertyBlock = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _propertyBlock; }
    const MaterialPropertyBlock& PropertyBlock() const { return _propertyBlock; }
    bool HasPropertyBlock() const { return !_propertyBlock.IsEmpty(); }
    MaskInteraction GetMaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

    // Appends this renderer's items in window pixels as seen by `camera`.
    virtual void Populate(DrawList& list, const Camera& camera) const = 0;

protected:
    Renderer2D() { _receivesUpdates = false; }

private:
    int _sortingLayer = 0;
    int _orderInLayer = 0;
    Color _color = Color::White();
    uint32_t _renderingLayerMask = 1;
    MaterialPropertyBlock _propertyBlock;
    MaskInteraction _maskInteraction = MaskInteraction::None;
};

}  // namespace engine
