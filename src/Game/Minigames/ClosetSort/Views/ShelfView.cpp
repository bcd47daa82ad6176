/*
 * Builds a shelf's cells from their contents and gives the board calls by cell number for picking,
 * moving, clearing and revealing. ConfigureForItems lays the cells out along the platform and
 * relays their taps as shelf and cell pairs. Moves and clears first detach a view from its cell
 * and then animate it, so a cell's contents change at once while the picture catches up. The
 * durations handed back let the caller time what follows.
 */
#include "Game/Minigames/ClosetSort/Views/ShelfView.h"

#include <fmt/format.h>

#include "Game/Core/Views/PlatformCoverView.h"
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioPresenter.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortConstants.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortItemAnimation.h"
#include "Game/Minigames/ClosetSort/Views/ItemMergeType.h"
#include "Game/Minigames/ClosetSort/Views/ShelfCellView.h"
#include "Game/Minigames/ClosetSort/Views/ShelfItemViewBase.h"
#include "Game/Minigames/ColumnSort/Views/PlatformView.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"  // PlatformView keeps its rods by reference
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace parlor::closetsort {

// Cells and connections are appended, so DeInit has to run before the shelf is configured again.
// Services set earlier are handed to each new cell before its Init.
void ShelfView::ConfigureForItems(ShelfType type, int index, Vector2Int position, const std::vector<ShelfElement>& cells) {
    _index = index;
    _position = position;
    columnsort::PlatformView* platform = _platform.Get();
    if (platform) {
        platform->ConfigureForItems(static_cast<int>(cells.size()));
        platform->SetSortingOrder(0);
    }
    engine::GameObject* container = _container.Get() ? _container.Get() : &GetGameObject();
    // Read after the platform has been configured for this count, since the width comes from its
    // slots.
    const float width = CellWidth();
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        engine::GameObject* object = GetGameObject().GetEngine().Templates().Instantiate(_cellPrefab.Key, container);
        ShelfCellView* cell = object ? object->GetComponent<ShelfCellView>() : nullptr;
        if (!cell) continue;
        if (platform) {
            // The platform measures its slots unscaled from its own position; the cells sit
            // beside it in the shelf's space, whatever scale the board is drawn at.
            const engine::Vector3 slot = platform->GetPositionForItem(i);
            const engine::Vector3 origin = platform->GetTransform().Position();
            const engine::Vector3 base = platform->GetTransform().LocalPosition();
            // A slot at x 3 with the platform at x 2 lies 1 to its right; if the platform's local
            // x is 0.5, the cell goes to 1.5.
            object->GetTransform().SetLocalPosition({base.x + slot.x - origin.x, base.y + slot.y - origin.y, 0});
        }
        cell->SetServices(_hapticsService, _audioPresenter);
        cell->Init(i, cells[static_cast<std::size_t>(i)], width);
        // Shelf 2, cell 0 gets the sub id 2.0, which keeps cells of different shelves apart.
        if (auto* id = object->GetComponent<AutomatedInteractionId>()) id->SetRuntimeSubId(fmt::format("{}.{}", index, i));
        // The pair is the shelf in x and the cell in y. The connection is kept so that DeInit can
        // drop it.
        _cellClicks.push_back(cell->OnClicked().Connect([this](int at) { _onClicked.Emit(Vector2Int{_index, at}); }));
        _cells.emplace_back(cell);
    }
    ConfigureForType(type, static_cast<int>(cells.size()));
}

// Both covers are switched on every call, so changing the type also hides the cover of the old
// one. Types other than Locked and Hidden show neither.
void ShelfView::ConfigureForType(ShelfType type, int count) {
    PlatformCoverView* glass = _glass.Get();
    PlatformCoverView* curtain = _curtain.Get();
    if (glass) glass->GetGameObject().SetActive(type == ShelfType::Locked);
    if (curtain) curtain->GetGameObject().SetActive(type == ShelfType::Hidden);
    PlatformCoverView* shown = type == ShelfType::Locked ? glass : type == ShelfType::Hidden ? curtain : nullptr;
    if (!shown) return;
    shown->ConfigureForItems(count);
    shown->SetSortingOrder(ClosetSortConstants::ShelfCoverSortingOrder);
}

// The distance between the first two slots, which is asked for even when the shelf has a single
// cell. Without a platform it is 1.
float ShelfView::CellWidth() const {
    columnsort::PlatformView* platform = _platform.Get();
    if (!platform) return 1;
    return platform->GetPositionForItem(1).x - platform->GetPositionForItem(0).x;
}

// Covers the cells that exist now; cells made later take the stored pointers in ConfigureForItems.
void ShelfView::SetServices(IHapticsService* hapticsService, ClosetSortAudioPresenter* audioPresenter) {
    _hapticsService = hapticsService;
    _audioPresenter = audioPresenter;
    for (const auto& cell : _cells)
        if (ShelfCellView* c = cell.Get()) c->SetServices(hapticsService, audioPresenter);
}

// The bounds check lets the other methods take a cell number as it comes: outside the range they
// get null and do nothing.
ShelfCellView* ShelfView::GetCell(int cell) const {
    if (cell < 0 || cell >= Capacity()) return nullptr;
    return _cells[static_cast<std::size_t>(cell)].Get();
}

void ShelfView::WrongClick(int cell) {
    if (ShelfCellView* c = GetCell(cell))
        if (ShelfItemViewBase* item = c->Item()) item->WrongClick();
}

void ShelfView::SelectItem(int cell, bool isSelected, bool isMove) {
    if (ShelfCellView* c = GetCell(cell))
        if (ShelfItemViewBase* item = c->Item()) item->Select(isSelected, isMove);
}

// False means either no such cell or an empty one, and view is null in both cases. On success the
// caller holds the view and the cell is empty.
bool ShelfView::TryRemoveItem(int cell, ShelfItemViewBase*& view) {
    view = nullptr;
    ShelfCellView* c = GetCell(cell);
    if (!c) return false;
    view = c->TakeItem();
    return view != nullptr;
}

bool ShelfView::SetItem(int cell, ShelfItemViewBase* view, ItemMoveType moveType, float& duration, float distance, bool isMergedAfter,
                        float delay) {
    duration = 0;
    ShelfCellView* c = GetCell(cell);
    if (!c) return false;
    duration = c->SetItem(view, moveType, distance, isMergedAfter, delay);
    // True says only that the cell exists: a null view empties it and leaves the duration at 0.
    return true;
}

// Clears three cells in a row: first 3 takes cells 3, 4 and 5. The duration ends at the match and
// leaves out MatchViewLifetime, during which the views still exist. It is the same when some of
// the cells are empty.
void ShelfView::ClearShelf(int first, float delay, float& duration) {
    duration = delay + MatchTime;
    for (int k = 0; k < 3; ++k) {
        ShelfCellView* c = GetCell(first + k);
        // Taken now, not after the delay, so the cells can receive new items while the old views
        // play out.
        ShelfItemViewBase* view = c ? c->TakeItem() : nullptr;
        if (!view) continue;
        // Relies on the enum's values: offsets 0, 1 and 2 are Left, Center and Right.
        const auto merge = static_cast<ItemMergeType>(k);
        engine::Sequence sequence = engine::Tweens::Sequence();
        sequence.AppendCallback([this, view, merge] {
            // The middle view speaks for the whole run, so the haptics, sound and particles happen
            // once and not three times. It is also raised to the selected layer as the others
            // close in.
            if (merge == ItemMergeType::Center) {
                view->ConfigureLayerOrder(ClosetSortConstants::ItemSelectedLayerIndex);
                if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemBeforeMatch);
            }
            view->TriggerMerge(merge);
        });
        sequence.AppendInterval(MatchTime);
        sequence.AppendCallback([this, view, merge] {
            if (merge != ItemMergeType::Center) return;
            view->PlayParticles();
            if (_audioPresenter) _audioPresenter->PlayCookieMatchSfx();
            if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemMatch);
        });
        sequence.AppendInterval(MatchViewLifetime);
        // The view belongs to no cell by now, so this step is what removes it.
        sequence.AppendCallback([view] { view->GetGameObject().GetEngine().Destroy(&view->GetGameObject()); });
        if (delay > 0) sequence.PrependInterval(delay);
        sequence.SetLink(view->GetGameObject());
    }
}

void ShelfView::RevealItem(int cell, float delay, float& duration) {
    // Stands when the cell is missing or empty. Otherwise the view writes its own value: a plain
    // item 0, a box the delay plus its appear delay.
    duration = delay;
    ShelfCellView* c = GetCell(cell);
    if (ShelfItemViewBase* item = c ? c->Item() : nullptr) item->Reveal(true, delay, duration);
}

void ShelfView::PlayFall(float delay) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    // A negative delay counts as 0. The animator is fetched again when the call fires, because the
    // reference may have changed during the wait.
    engine::Tweens::DelayedCall(delay > 0 ? delay : 0, [this] { ClosetSortItemAnimation::Trigger(_animator.Get(), ClosetSortItemAnimation::Fall); })
        .SetLink(GetGameObject());
}

void ShelfView::DeInit() {
    // Connections go first, so no tap reaches the shelf once its cells are forgotten. The cell
    // objects themselves are not destroyed here.
    _cellClicks.clear();
    _cells.clear();
}

}  // namespace parlor::closetsort
