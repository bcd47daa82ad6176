/*
 * Creates the views of a level's cells, relays their taps and moves tapped ones off the board.
 * Init resets the state and spawns row by row; SpawnElement picks the view by cell type, and
 * Register stores it under its position and connects its taps to OnClicked. MoveOutOfTheField is a
 * coroutine that may run for several views at once, and the shared cell locks keep them from
 * entering the same node together. The cell map holds references that can become empty, so a view
 * is checked before use.
 */
#include "Game/Minigames/TableSort/Views/TableSortElementsView.h"

#include <algorithm>
#include <string>

#include "Extensions/Vector2IntExtensions.h"
#include "Game/Minigames/TableSort/Models/HiddenItemCellModel.h"
#include "Game/Minigames/TableSort/Models/ItemSpawnerCellModel.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"
#include "Game/Minigames/TableSort/Views/HiddenBoardItemView.h"
#include "Game/Minigames/TableSort/Views/MuffinItemView.h"
#include "Game/Minigames/TableSort/Views/SpawnerItemView.h"
#include "Game/Minigames/TableSort/Views/TableSortConfig.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"

namespace parlor::tablesort {

namespace {

// Null both when the template gives no object and when the object lacks the component, so callers
// need one check.
template <class T>
T* Instantiate(engine::GameObject& parent, const std::string& key) {
    engine::GameObject* object = parent.GetEngine().Templates().Instantiate(key, &parent);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void TableSortElementsView::SetServices(IHapticsService* haptics) { _hapticsService = haptics; }

// Until Init supplies a position function, a cell maps to its own coordinates with the row
// negated: (2, 3) gives (2, -3, 0).
engine::Vector3 TableSortElementsView::CellPositionOf(Vector2Int position) const {
    return _getCellPosition ? _getCellPosition(position) : engine::Vector3{static_cast<float>(position.x), static_cast<float>(-position.y), 0};
}

// Replaces the entry for the cell without destroying the earlier view's object.
void TableSortElementsView::Register(Vector2Int position, TableSortItemViewBase& view, bool tappable) {
    _cells[position] = &view;
    // Dropped even for a view that takes no taps, or the previous view's connection would stay
    // under this cell.
    _taps.erase(position);
    if (tappable)
        _taps[position] = view.OnTapped().Connect([this](Vector2Int at, TableSortItemViewBase* tapped) { _onClicked.Emit(at, tapped); });
}

// The level is held by reference across the delays, so it must stay alive until the task ends.
engine::Task<void> TableSortElementsView::Init(const TableSortLevel& level, CellPosition getCellPosition, PassingBy animateOnPassingBy) {
    _getCellPosition = std::move(getCellPosition);
    _animateOnPassingBy = std::move(animateOnPassingBy);
    _lockedCells.Clear();
    _cells.clear();
    _taps.clear();
    // Destroying this object cancels the waits and so stops the spawning.
    const engine::CancellationToken token = GetGameObject().GetCancellationTokenOnDestroy();
    co_await engine::Delay(RowDelaySeconds, false, token);
    const auto [minRow, maxRow] = level.MinMaxElementPositionOy();
    for (int y = minRow; y <= maxRow; ++y) {
        bool spawned = false;
        // The whole map is scanned for each row. SpawnElement stands first in the condition
        // because, after a first success, the short circuit would otherwise skip the rest of the
        // row.
        for (const auto& [position, cell] : level.Items())
            if (position.y == y) spawned = SpawnElement(level, position) || spawned;
        // With rows 0 to 2 and nothing spawned in row 1, the waits are one at the start and one
        // each after rows 0 and 2, 0.15 seconds in all.
        if (spawned) co_await engine::Delay(RowDelaySeconds, false, token);
    }
}

// Returns true only when a view was made, which is what decides the pause after the row.
bool TableSortElementsView::SpawnElement(const TableSortLevel& level, Vector2Int position) {
    const CellModel* cell = nullptr;
    if (!level.TryGetCell(position, cell)) return false;
    switch (cell->Type()) {
        case BoardElementType::Item: return SpawnViewToCell(position, static_cast<const ItemCellModel&>(*cell)) != nullptr;
        case BoardElementType::Spawner: {
            const auto& spawner = static_cast<const ItemSpawnerCellModel&>(*cell);
            Prefab<SpawnerItemView> prefab;
            const Vector2Int target = spawner.CellToSpawnPosition();
            // The offset to the target cell gives the direction, which both selects the template
            // and sets the rotation at 90 degrees per enum value, so the numeric order of the enum
            // matters here.
            const SpawnerDirection direction = Vector2IntExtensions::ToDirection({target.x - position.x, target.y - position.y});
            SpawnerItemView* view = _cfg && _cfg->TryGetSpawnerView(direction, prefab) ? Instantiate<SpawnerItemView>(GetGameObject(), prefab.Key)
                                                                                      : nullptr;
            if (!view) {
                ELog::LogError("[TableSortElementsView] No dispenser view for the cell (" + std::to_string(position.x) + ", " +
                               std::to_string(position.y) + "); it is left without one.");
                return false;
            }
            view->GetTransform().SetPosition(CellPositionOf(position));
            // The spout faces the cell it fills.
            view->GetTransform().SetLocalRotation(90.0f * static_cast<float>(static_cast<int>(direction)));
            view->SetPosition(position);
            view->Init(spawner.ItemsCount());
            view->SetAudioPresenter();
            if (_hapticsService) view->SetServices(*_hapticsService);
            view->ConfigureLayerOrder(position.y);
            // Stored so it can be looked up, but its taps are not relayed.
            Register(position, *view, false);
            return true;
        }
        case BoardElementType::HiddenItem: {
            const auto& hidden = static_cast<const HiddenItemCellModel&>(*cell);
            Prefab<HiddenBoardItemView> boxPrefab;
            Prefab<MuffinItemView> itemPrefab;
            // The box also needs the template of the item inside it; without one no box is made,
            // since Init below hands that template on.
            HiddenBoardItemView* box = _cfg && _cfg->TryGetBoxView(boxPrefab) && _cfg->TryGetItemView(hidden.ItemData(), itemPrefab)
                                           ? Instantiate<HiddenBoardItemView>(GetGameObject(), boxPrefab.Key)
                                           : nullptr;
            if (!box) {
                ELog::LogError("[TableSortElementsView] No mystery-box view for the cell (" + std::to_string(position.x) + ", " +
                               std::to_string(position.y) + "); it is left without one.");
                return false;
            }
            box->GetTransform().SetPosition(CellPositionOf(position));
            box->Init(itemPrefab, hidden.ItemData(), position);
            box->SetAudioPresenter();
            if (_hapticsService) box->SetServices(*_hapticsService);
            box->ConfigureLayerOrder(position.y);
            Register(position, *box, true);
            return true;
        }
        case BoardElementType::Ground:
        case BoardElementType::Empty: break;
    }
    return false;
}

// The position is set before Init, and the view is registered last, once it is fully set up.
// Nothing is stored when the template is missing or fails to give a view.
MuffinItemView* TableSortElementsView::SpawnViewToCell(Vector2Int position, const ItemCellModel& itemModel) {
    Prefab<MuffinItemView> prefab;
    if (!_cfg || !_cfg->TryGetItemView(itemModel.ItemData(), prefab)) return nullptr;
    MuffinItemView* view = Instantiate<MuffinItemView>(GetGameObject(), prefab.Key);
    if (!view) return nullptr;
    view->GetTransform().SetPosition(CellPositionOf(position));
    view->Init(itemModel.ItemData(), position);
    view->SetAudioPresenter();
    if (_hapticsService) view->SetServices(*_hapticsService);
    view->ConfigureLayerOrder(position.y);
    if (itemModel.IsClickable()) view->MakeActive(true);
    Register(position, *view, true);
    return view;
}

// Null both for a cell without an entry and for an entry whose view is gone.
TableSortItemViewBase* TableSortElementsView::GetCellView(Vector2Int position) const {
    const auto it = _cells.find(position);
    return it == _cells.end() ? nullptr : it->second.Get();
}

// The result tells whether an entry existed, even if its view was already gone.
bool TableSortElementsView::RemoveCellView(Vector2Int position) {
    _taps.erase(position);
    return _cells.erase(position) > 0;
}

// Handles one node per pass: wait until it is free, lock it, play the step, unlock it. The path is
// a local of the coroutine, so references to its nodes stay valid across the waits.
engine::Task<void> TableSortElementsView::MoveOutOfTheField(TableSortItemViewBase& target, std::vector<Vector2Int> rawPath) {
    // The view can be destroyed during any wait, so it is read through this reference again after
    // each one.
    engine::Ref<TableSortItemViewBase> view(&target);
    const std::vector<ElementPathNode> path = ElementPath::Create(rawPath);
    const engine::CancellationToken token = target.GetGameObject().GetCancellationTokenOnDestroy();
    for (std::size_t i = 0; i < path.size(); ++i) {
        const ElementPathNode& node = path[i];
        // The token belongs to the moving view, so destroying that view also ends its wait for a
        // busy node.
        if (_lockedCells.IsLocked(node)) co_await engine::WaitUntil([this, &node] { return !_lockedCells.IsLocked(node); }, token);
        // Only one node is held at a time: the guard below releases it at the end of the pass,
        // including on continue and co_return, before the next node is locked.
        _lockedCells.Lock(node);
        // Left however the step ends; the board may have gone with the muffin.
        struct Unlock {
            engine::Ref<TableSortElementsView> board;
            const ElementPathNode& node;
            ~Unlock() {
                if (TableSortElementsView* b = board.Get()) b->_lockedCells.Unlock(node);
            }
        } unlock{this, node};
        if (!view.Get()) co_return;
        // The first node is the cell the view already stands on, so it plays the start state for
        // 5/60 of a second and switches to moving without shifting.
        if (i == 0) {
            view.Get()->ProceedInteraction(InteractionState::Start);
            co_await engine::Delay(MoveStartSeconds, false, token);
            if (!view.Get()) co_return;
            view.Get()->ProceedInteraction(InteractionState::Moving);
            continue;
        }
        // The four neighbours of the cell being entered react as the shift begins; the callback
        // decides which sides count, and without a callback none do.
        for (const Vector2Int d : {Vector2Int{0, -1}, Vector2Int{0, 1}, Vector2Int{-1, 0}, Vector2Int{1, 0}}) {
            const Vector2Int side{node.cell.x + d.x, node.cell.y + d.y};
            if (_animateOnPassingBy && _animateOnPassingBy(side))
                if (TableSortItemViewBase* neighbour = GetCellView(side)) neighbour->AnimateOnPassingBy();
        }
        // Awaited while the node is still locked, so the cell is not given up before the shift
        // ends.
        co_await view.Get()->PlayShift(CellPositionOf(node.cell), node.Direction);
    }
}

// Needs at least one registered cell, since the start values are only limits for the search.
// Entries whose view is gone still count.
engine::Vector3 TableSortElementsView::GetGameFieldBound() const {
    int largest = 0, smallest = 10000, top = 10000;
    for (const auto& [position, view] : _cells) {
        largest = std::max(largest, position.x);
        smallest = std::min(smallest, position.x);
        top = std::min(top, position.y);
    }
    // Integer division leans left: columns 0 to 5 with top row 2 give cell (2, 1).
    return CellPositionOf({smallest + (largest - smallest) / 2, top - 1});
}

// Views are shut down and taps dropped, but the cell entries stay until the next Init clears them.
void TableSortElementsView::DeInit() {
    for (auto& [position, view] : _cells)
        if (TableSortItemViewBase* v = view.Get()) v->DeInit();
    _taps.clear();
}

}  // namespace parlor::tablesort
