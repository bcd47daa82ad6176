#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "Utilities/Vector2Int.h"

namespace engine {
class GameObject;
}

namespace parlor::tablesort {

class TableSortItemViewBase;
class TableSortTrayCellView;

// The extra pool above the panel: muffins lifted out of the panel wait here, left to right, and
// are tapped back as pool index (x, 0).
class TableSortPoolView : public engine::Component {
public:
    static constexpr double ItemSeconds = 1 / 60.0;
    static constexpr double EffectDelaySeconds = 10 / 60.0;

    TableSortPoolView() { _receivesUpdates = false; }

    void Configure(std::function<engine::Vector3(int)> getPosForIndex);
    void AddItems(std::vector<TableSortTrayCellView*> cells) { AddItemsAsync(std::move(cells)).Forget(); }
    engine::Task<void> AddItemsAsync(std::vector<TableSortTrayCellView*> cells);
    void AddItem(TableSortTrayCellView& cell);
    void RemoveItem(TableSortTrayCellView& cell);
    TableSortTrayCellView* GetCellView(int index) const;
    int Count() const { return static_cast<int>(_items.size()); }
    bool EffectPlayed() const;
    // A pooled muffin's tap, with its pool position (index, 0).
    engine::Signal<Vector2Int, TableSortItemViewBase*>& OnClicked() { return _onClicked; }

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> extraSpaceEffect;

private:
    void Index(int index, TableSortTrayCellView& cell);

    std::function<engine::Vector3(int)> _getPosForIndex;
    std::vector<engine::Ref<TableSortTrayCellView>> _items;
    // One per item, in the same order.
    std::vector<engine::Connection> _taps;
    engine::Signal<Vector2Int, TableSortItemViewBase*> _onClicked;
};

}  // namespace parlor::tablesort
