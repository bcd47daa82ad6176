/*
 * Applies drawing orders to a view's renderers, either one by one or through the sorting group on
 * its object. Renderer entries whose reference is empty are skipped.
 */
#include "Game/Core/Views/LayeredView.h"

#include "engine/core/GameObject.h"
#include "engine/world/SortingGroup.h"

namespace parlor {

void LayeredView::ConfigureLayerOrder(int index) {
    if (_layersData.empty()) return;
    // A base of 20 with offsets 0 and 3 gives orders 20 and 23.
    int base = GetLayerOrder(index);
    for (RendererOrderData& layer : _layersData)
        if (engine::Renderer2D* renderer = layer.Renderer.Get()) renderer->SetOrderInLayer(base + layer.Order);
}

void LayeredView::SetLayer(int layer) {
    for (RendererOrderData& data : _layersData)
        if (engine::Renderer2D* renderer = data.Renderer.Get()) renderer->SetOrderInLayer(layer + 1);
}

void LayeredView::SetSortingGroupSortingLayers(int layer) {
    if (engine::SortingGroup* group = Group()) group->SetSortingOrder(layer);
}

int LayeredView::GetCurrentSortingLayer() {
    engine::SortingGroup* group = Group();
    return group ? group->SortingOrder() : 0;
}

engine::SortingGroup* LayeredView::Group() {
    // The flag also remembers a failed lookup, so a group added after the first call is not found.
    if (!_sortingGroupLookedUp) {
        _sortingGroupLookedUp = true;
        _sortingGroup = GetGameObject().GetComponent<engine::SortingGroup>();
    }
    return _sortingGroup.Get();
}

}  // namespace parlor
