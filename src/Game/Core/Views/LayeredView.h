#pragma once

#include <vector>

#include "Game/Core/Views/RendererOrderData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SortingGroup;
}

namespace parlor {

// A view drawn by several renderers that must keep their drawing order among themselves: each
// renderer has an offset from the view's base order, which derived views compute per layer.
class LayeredView : public engine::Component {
public:
    LayeredView() { _receivesUpdates = false; }

    // The base order of a layer index.
    virtual int GetLayerOrder(int index) = 0;
    // Every renderer's order becomes GetLayerOrder(index) + its offset; nothing without layers.
    virtual void ConfigureLayerOrder(int index);

    // Every renderer's order becomes layer + 1, offsets left out.
    void SetLayer(int layer);
    // The sorting group's order; nothing without a group on the view's object.
    void SetSortingGroupSortingLayers(int layer);
    // The sorting group's order, 0 without a group.
    int GetCurrentSortingLayer();
    void SetSortingGroupMaxSortingLayer(int layer) { _topLayer = layer; }

    // The builder's list of renderers.
    std::vector<RendererOrderData>& LayersData() { return _layersData; }
    const std::vector<RendererOrderData>& LayersData() const { return _layersData; }

protected:
    engine::SortingGroup* Group();

    std::vector<RendererOrderData> _layersData;
    int _topLayer = 0;

private:
    engine::Ref<engine::SortingGroup> _sortingGroup;
    bool _sortingGroupLookedUp = false;
};

}  // namespace parlor
