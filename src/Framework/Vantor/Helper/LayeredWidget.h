#pragma once

#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Views/RendererOrderData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/world/SortingGroup.h"

namespace parlor {

// The project's sorting layers by position; a position outside the list is reported.
class LayeredWidgetSortingLayers {
public:
    // False, with an error naming `caller`, for a position outside the list.
    static bool TryGetValueAt(int position, const char* caller, int& value);
};

// A board piece drawn by several renderers (a bottle, a veil, a glass) that keep their drawing
// order among themselves while the piece moves between orders or layers: each renderer has an
// offset from the base order the derived widget decides per position.
template <class TParam>
class LayeredWidget : public VTWidget<TParam> {
public:
    virtual int GetLayerOrder(int index) = 0;
    // Every renderer's order becomes GetLayerOrder(index) + its offset; nothing without layers.
    virtual void ConfigureLayerOrder(int index) {
        if (_layersData.empty()) return;
        const int base = GetLayerOrder(index);
        for (RendererOrderData& layer : _layersData)
            if (engine::Renderer2D* renderer = layer.Renderer.Get()) renderer->SetOrderInLayer(base + layer.Order);
    }

    // Every renderer goes on the sorting layer at position layer + 1 of the project's list.
    void SetLayer(int layer) {
        int value = 0;
        if (!LayeredWidgetSortingLayers::TryGetValueAt(layer + 1, "SetLayer", value)) return;
        for (RendererOrderData& data : _layersData)
            if (engine::Renderer2D* renderer = data.Renderer.Get()) renderer->SetSortingLayer(value);
    }
    // The piece's sorting group goes there; nothing without a group on the widget's object.
    void SetSortingGroupSortingLayers(int layer) {
        engine::SortingGroup* group = Group();
        if (!group) return;
        int value = 0;
        if (LayeredWidgetSortingLayers::TryGetValueAt(layer + 1, "SetSortingGroupSortingLayers", value)) group->SetSortingLayer(value);
    }

    // Set by the object template.
    std::vector<RendererOrderData>& LayersData() { return _layersData; }
    const std::vector<RendererOrderData>& LayersData() const { return _layersData; }

protected:
    engine::SortingGroup* Group() {
        if (!_sortingGroup) _sortingGroup = this->GetGameObject().template GetComponent<engine::SortingGroup>();
        return _sortingGroup.Get();
    }

    std::vector<RendererOrderData> _layersData;

private:
    engine::Ref<engine::SortingGroup> _sortingGroup;
};

}  // namespace parlor
