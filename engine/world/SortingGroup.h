#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// Draws the renderers on its object and below as one unit: the world sorts them by the group's
// sorting layer and order first, then by their own among themselves. The nearest group counts.
class SortingGroup final : public Component {
public:
    SortingGroup() { _receivesUpdates = false; }
    ~SortingGroup() override;

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    void SetSortingLayer(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Enabled groups in the process; the world's sort skips the group lookup while there is none.
    static int EnabledCount() { return _enabledCount; }

protected:
    void OnEnable() override { ++_enabledCount; }
    void OnDisable() override { --_enabledCount; }

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    static inline int _enabledCount = 0;
};

}  // namespace engine
