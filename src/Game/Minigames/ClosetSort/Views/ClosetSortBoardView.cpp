/*
 * Builds the shelves of a level, passes their taps on and plays finished moves as timed animation.
 * Init fills a list, looked up by shelf index, and a map, looked up by grid position; both refer
 * to the same shelves. Taps and selections use the address (shelf index, cell), while move data
 * names shelves by grid position, which is why both lookups exist. MoveFromTo works on the views
 * alone: it passes items from cell to cell and schedules each phase from the end times that the
 * shelves report.
 */
#include "Game/Minigames/ClosetSort/Views/ClosetSortBoardView.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioPresenter.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Game/Minigames/ClosetSort/Views/ShelfCellView.h"
#include "Game/Minigames/ClosetSort/Views/ShelfItemViewBase.h"
#include "Game/Minigames/ClosetSort/Views/ShelfView.h"
#include "Game/Minigames/ColumnSort/Views/PlatformView.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"  // PlatformView keeps its rods by reference
#include "Services/HapticsService/IHapticsService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace parlor::closetsort {

namespace {

// Whether the cell lies in a run the step clears on that shelf (the shelf's last run decides).
bool InRun(const MoveData& step, Vector2Int shelf, int cell) {
    bool inside = false;
    if (!step.ShelvesToClear) return false;
    for (const CellData& run : *step.ShelvesToClear)
        if (run.Shelf == shelf) inside = run.Index <= cell && cell < run.Index + ShelfModel::RunLength;
    return inside;
}

}  // namespace

// Services may arrive before or after Init: they are stored for shelves still to be built and
// handed to those that already exist.
void ClosetSortBoardView::SetServices(IHapticsService* haptics, ClosetSortAudioPresenter* audioPresenter) {
    _hapticsService = haptics;
    _audioPresenter = audioPresenter;
    for (const auto& shelf : _shelves)
        if (ShelfView* s = shelf.Get()) s->SetServices(haptics, audioPresenter);
}

// Row 2 with the default offset gives y = -3.3. The column is left out because its pitch depends
// on the platform's spacing, which Init adds once it has the shelf.
engine::Vector3 ClosetSortBoardView::GetShelfPosition(Vector2Int gridPosition) const {
    return {0, -_shelfOffset.y * static_cast<float>(gridPosition.y), 0};
}

// Meant to run once per board: it appends to the shelf list and adds the centring offset to the
// current position, so a second call would add shelves and shift the board again.
void ClosetSortBoardView::Init(const ClosetSortLevelModel& levelModel) {
    engine::GameObject* parent = _parent.Get() ? _parent.Get() : &GetGameObject();
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    // Kept outside the loop because the centring below uses the values of the last platform read.
    // A ppu of 1 keeps the divisions defined if no shelf has a platform.
    float spacing = 0;
    float ppu = 1;
    for (const ShelfModel& model : levelModel.Shelves()) {
        engine::GameObject* object = GetGameObject().GetEngine().Templates().Instantiate(_shelfPrefab.Key, parent);
        ShelfView* shelf = object ? object->GetComponent<ShelfView>() : nullptr;
        if (!shelf) continue;
        object->GetTransform().SetLocalPosition(GetShelfPosition(model.Position()));
        shelf->SetServices(_hapticsService, _audioPresenter);
        shelf->ConfigureForItems(model.Type(), model.Index(), model.Position(), model.Items());
        float width = 0;
        if (columnsort::PlatformView* platform = shelf->Platform()) {
            spacing = platform->Spacing();
            ppu = platform->Ppu();
            width = platform->SizeX();
        }
        const auto x = static_cast<float>(model.Position().x);
        engine::Vector3 at = object->GetTransform().LocalPosition();
        // A column is one unit plus the spacing in pixels over ppu. With spacing 16 and ppu 336, a
        // shelf at column 3 has its left edge at 3 + 48/336 = 3.143; half its width is added
        // because the shelf is placed by its centre.
        at.x += spacing * x / ppu + x + width / 2;
        object->GetTransform().SetLocalPosition(at);
        _shelfClicks.push_back(shelf->OnClicked().Connect([this](Vector2Int address) { _onGameItemClicked.Emit(address); }));
        _shelves.emplace_back(shelf);
        _shelvesDict[model.Position()] = shelf;
        left = std::min(left, model.Position().x);
        // One past the last column, so a three-cell shelf at column 0 gives right = 3.
        right = std::max(right, model.Position().x + model.Width());
        top = std::min(top, model.Position().y);
        bottom = std::max(bottom, model.Position().y);
    }
    // Without shelves the bounds still hold their extreme start values and must not reach the
    // arithmetic below.
    if (_shelves.empty()) return;
    const float l = static_cast<float>(left) + static_cast<float>(left) * spacing / ppu;
    const float r = static_cast<float>(right) + static_cast<float>(right) * spacing / ppu;
    const float y = GetShelfPosition({0, bottom}).y;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 p = transform.LocalPosition();
    // Horizontally this is minus the midpoint of l and r: columns 0 to 3 give l = 0 and r = 3.143,
    // a shift of -1.571. Vertically, rows 0 to 3 give y = -4.95, so the board rises by 3.95 / 2 =
    // 1.975.
    transform.SetLocalPosition({p.x + (l - r) / 2 - l, p.y + static_cast<float>(top) - (y + 1) / 2, p.z});
}

void ClosetSortBoardView::DeInit() {
    // Dropping the connections stops taps from reaching the board's signal. The shelf list and map
    // are kept, so lookups go on working.
    _shelfClicks.clear();
    for (const auto& shelf : _shelves)
        if (ShelfView* s = shelf.Get()) s->DeInit();
}

ShelfView* ClosetSortBoardView::GetShelf(int shelfIndex) const {
    // Tested while still signed, since a negative index cast to size_t would become a huge one.
    if (shelfIndex < 0 || shelfIndex >= static_cast<int>(_shelves.size())) return nullptr;
    return _shelves[static_cast<std::size_t>(shelfIndex)].Get();
}

ShelfView* ClosetSortBoardView::ShelfAt(Vector2Int position) const {
    const auto it = _shelvesDict.find(position);
    return it == _shelvesDict.end() ? nullptr : it->second.Get();
}

Vector2Int ClosetSortBoardView::ShelfIndexToPos(int shelfIndex) const {
    ShelfView* shelf = GetShelf(shelfIndex);
    // (0, 0) can also be a real shelf's position, so this result alone does not tell an invalid
    // index.
    return shelf ? shelf->Position() : Vector2Int{0, 0};
}

ShelfCellView* ClosetSortBoardView::GetShelfCell(Vector2Int shelfPosition, int cellIndex) const {
    ShelfView* shelf = ShelfAt(shelfPosition);
    return shelf ? shelf->GetCell(cellIndex) : nullptr;
}

// A row counts as 1.5 columns. From cell 1 of shelf (0, 0) to cell 0 of shelf (3, 2) there are 3
// for the rows and 2 for the columns, so the curve receives 5 / 15 = 0.333.
float ClosetSortBoardView::Distance(Vector2Int fromShelf, int fromCell, Vector2Int toShelf, int toCell) const {
    const float rows = static_cast<float>(std::abs(toShelf.y - fromShelf.y)) * 1.5f;
    const float columns = static_cast<float>(std::abs((toShelf.x + toCell) - (fromShelf.x + fromCell)));
    return _curve((rows + columns) / 15.0f);
}

bool ClosetSortBoardView::TryGetBubbleAnchor(engine::Vector3& position) const {
    position = {0, 0, 0};
    ShelfView* first = GetShelf(0);
    if (!first) return false;
    position = first->GetTransform().Position();
    return true;
}

bool ClosetSortBoardView::TryGetHandAnchor(const Vector3Int& cell, engine::Vector3& position, TutorialHighlightBounds& bounds) const {
    position = {0, 0, 0};
    bounds = {};
    ShelfCellView* view = GetShelfCell({cell.x, cell.y}, cell.z);
    if (!view) return false;
    position = view->GetTransform().Position();
    bounds = {position, {1.1f, 1.1f, 0}};
    return true;
}

void ClosetSortBoardView::SelectItem(Vector2Int address, bool isSelected) {
    ShelfView* shelf = GetShelf(address.x);
    ShelfCellView* cell = shelf ? shelf->GetCell(address.y) : nullptr;
    // An empty cell gives neither sound nor haptic.
    if (!cell || !cell->Item()) return;
    shelf->SelectItem(address.y, isSelected, false);
    if (_audioPresenter) _audioPresenter->PlayCookieClickSfx();
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemSelected);
}

void ClosetSortBoardView::WrongClick(Vector2Int address) {
    ShelfView* shelf = GetShelf(address.x);
    ShelfCellView* cell = shelf ? shelf->GetCell(address.y) : nullptr;
    if (!cell || !cell->Item()) return;
    shelf->WrongClick(address.y);
    if (_audioPresenter) _audioPresenter->PlayCookieWrongSelectionSfx();
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::WrongMove);
}

// Expects the views as they were before the move, with movesData describing what the model did
// after the swap. Times are seconds counted from this call.
float ClosetSortBoardView::MoveFromTo(Vector2Int from, Vector2Int to, const std::vector<MoveData>& movesData) {
    ShelfView* source = GetShelf(from.x);
    ShelfView* target = GetShelf(to.x);
    if (!source || !target) return 0;
    source->SelectItem(from.y, false, true);
    ShelfItemViewBase* selected = nullptr;
    ShelfItemViewBase* replaced = nullptr;
    // Both items leave their cells before either is placed, so neither lands on a cell that is
    // still taken. If the target was empty, replaced stays null and only one item travels.
    source->TryRemoveItem(from.y, selected);
    target->TryRemoveItem(to.y, replaced);

    // Only the first step can clear the swapped items where they land; runs in later steps follow
    // from falls.
    const bool sourceMerged = !movesData.empty() && InRun(movesData.front(), source->Position(), from.y);
    const bool targetMerged = !movesData.empty() && InRun(movesData.front(), target->Position(), to.y);
    const float distance = Distance(source->Position(), from.y, target->Position(), to.y);
    float selectedTime = 0;
    target->SetItem(to.y, selected, ItemMoveType::MoveSelected, selectedTime, distance, targetMerged, 0);
    if (replaced) {
        float replacedTime = 0;
        source->SetItem(from.y, replaced, ItemMoveType::MoveReplaced, replacedTime, distance, sourceMerged, 0);
    }

    float t = selectedTime;
    // Each step runs as clear, fall, reveal. If clearing starts at 0.3 and ends at m = 0.7, falls
    // start at 0.7; landing at fe = 1.0 lets the boxes open then, and with r = 1.2 the next step
    // starts at 1.2.
    for (const MoveData& step : movesData) {
        float m = 0;
        if (step.ShelvesToClear)
            for (const CellData& run : *step.ShelvesToClear)
                if (ShelfView* shelf = ShelfAt(run.Shelf)) shelf->ClearShelf(run.Index, t, m);
        float fe = 0;
        if (step.FallenItems) {
            const float f = step.ShelvesToClear ? m : selectedTime;
            fe = f;
            for (const FromToData& fall : *step.FallenItems) {
                // Inside this loop from is a shelf and hides the move's address of the same name.
                ShelfView* from = ShelfAt(fall.From.Shelf);
                ShelfView* into = ShelfAt(fall.To.Shelf);
                ShelfItemViewBase* view = nullptr;
                if (!from || !into || !from->TryRemoveItem(fall.From.Index, view)) continue;
                float end = 0;
                const float d = Distance(fall.From.Shelf, fall.From.Index, fall.To.Shelf, fall.To.Index);
                if (!into->SetItem(fall.To.Index, view, ItemMoveType::Fallen, end, d, false, f)) continue;
                from->PlayFall(f);
                // Falls of one step start together but may travel different distances, so the
                // latest landing counts.
                fe = std::max(fe, end);
            }
            if (_audioPresenter)
                engine::Tweens::DelayedCall(f, [audio = _audioPresenter] { audio->PlayCookieFallShelfSfx(); }).SetLink(GetGameObject());
        }
        float r = 0;
        if (step.RevealedItems)
            for (const CellData& cell : *step.RevealedItems)
                if (ShelfView* shelf = ShelfAt(cell.Shelf)) shelf->RevealItem(cell.Index, fe, r);
        // A phase the step does not have leaves its value at 0, so the maximum comes from those
        // that ran.
        t = std::max({m, fe, r});
    }
    return t;
}

}  // namespace parlor::closetsort
