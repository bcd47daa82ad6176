/*
 * Keeps an ordered row of muffin cells, numbers them from 0 and sends each to the slot for its
 * number. Adding appends at the end, removing closes the gap, and both go through Index so that
 * number, view position and slot agree. Items and tap connections are parallel lists and must
 * change together. Configure comes first, as it supplies the slot positions and empties the row.
 */
#include "Game/Minigames/TableSort/Views/TableSortPoolView.h"

#include "Game/Minigames/TableSort/Models/ItemCellModel.h"
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayCellView.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace parlor::tablesort {

void TableSortPoolView::Configure(std::function<engine::Vector3(int)> getPosForIndex) {
    _items.clear();
    _taps.clear();
    _getPosForIndex = std::move(getPosForIndex);
    if (engine::GameObject* effect = extraSpaceEffect.Get()) effect->SetActive(false);
}

// Reads the effect object's active flag, which AddItemsAsync sets and Configure clears.
bool TableSortPoolView::EffectPlayed() const {
    const engine::GameObject* effect = extraSpaceEffect.Get();
    return effect && effect->ActiveSelf();
}

// Runs two tasks side by side, one adding the cells and one showing the effect after its delay,
// and finishes when both have.
engine::Task<void> TableSortPoolView::AddItemsAsync(std::vector<TableSortTrayCellView*> cells) {
    const engine::CancellationToken token = GetGameObject().GetCancellationTokenOnDestroy();
    std::vector<engine::Ref<TableSortTrayCellView>> refs(cells.begin(), cells.end());
    // The lambda captures nothing and takes its state by value, because a coroutine's parameters
    // live in its frame while captures live in the lambda object.
    const auto add = [](engine::Ref<TableSortPoolView> self, std::vector<engine::Ref<TableSortTrayCellView>> items,
                        engine::CancellationToken ct) -> engine::Task<void> {
        for (std::size_t i = 0; i < items.size(); ++i) {
            // No wait before the first cell, so the third is added after two waits of 1/60 second.
            // A cell gone by its turn is skipped.
            if (i > 0) co_await engine::Delay(ItemSeconds, false, ct);
            if (TableSortPoolView* pool = self.Get(); pool && items[i].Get()) pool->AddItem(*items[i].Get());
        }
    };
    const auto effect = [](engine::Ref<TableSortPoolView> self, engine::CancellationToken ct) -> engine::Task<void> {
        co_await engine::Delay(EffectDelaySeconds, false, ct);
        if (TableSortPoolView* pool = self.Get())
            if (engine::GameObject* e = pool->extraSpaceEffect.Get()) e->SetActive(true);
    };
    std::vector<engine::Task<void>> both;
    both.push_back(add(this, std::move(refs), token));
    both.push_back(effect(this, token));
    co_await engine::WhenAll(std::move(both));
}

void TableSortPoolView::AddItem(TableSortTrayCellView& cell) {
    if (engine::GameObject* row = container.Get()) cell.GetGameObject().SetParent(row, true);
    if (TableSortItemViewBase* view = cell.View()) {
        view->MarkPooled(true);
        view->SetInteractable(true);
    }
    if (ItemCellModel* model = cell.Model()) model->MakeClickable();
    _items.emplace_back(&cell);
    // Off the board the elements view no longer hears this muffin; the pool passes its taps on.
    engine::Connection tap;
    if (TableSortItemViewBase* view = cell.View())
        tap = view->OnTapped().Connect([this](Vector2Int at, TableSortItemViewBase* tapped) { _onClicked.Emit(at, tapped); });
    // Pushed even when the cell has no view, as an empty connection, to keep both lists at the
    // same length.
    _taps.push_back(std::move(tap));
    Index(static_cast<int>(_items.size()) - 1, cell);
}

void TableSortPoolView::Index(int index, TableSortTrayCellView& cell) {
    cell._index = index;
    // A tap reports the view's current position, so renumbering here is enough and the connection
    // need not be remade.
    if (TableSortItemViewBase* view = cell.View()) view->Place({index, 0});
    if (!_getPosForIndex) return;
    const engine::Vector3 slot = _getPosForIndex(index);
    // The height comes from the container when there is one, so the cells line up with it whatever
    // height the slot has.
    const float y = container.Get() ? container.Get()->GetTransform().Position().y : slot.y;
    cell.PlayPoolMove({slot.x, y, slot.z});
}

// A cell that is not in the row is ignored.
void TableSortPoolView::RemoveItem(TableSortTrayCellView& cell) {
    int at = -1;
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i].Get() == &cell) at = static_cast<int>(i);
    if (at < 0) return;
    _items.erase(_items.begin() + at);
    _taps.erase(_taps.begin() + at);
    // Ends a slide still under way, so it does not go on moving a cell that has left the pool.
    cell.StopPoolMove();
    if (TableSortItemViewBase* view = cell.View()) view->MarkPooled(false);
    // Removing index 1 of four renumbers the old 2 and 3 as 1 and 2 and moves them to their new
    // slots.
    for (int i = at; i < static_cast<int>(_items.size()); ++i)
        if (TableSortTrayCellView* item = _items[static_cast<std::size_t>(i)].Get()) Index(i, *item);
}

// Null for an index out of range and for a cell that no longer exists.
TableSortTrayCellView* TableSortPoolView::GetCellView(int index) const {
    if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
    return _items[static_cast<std::size_t>(index)].Get();
}

}  // namespace parlor::tablesort
