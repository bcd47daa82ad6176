/*
 * Runs the visible tray: takes tiles in, plays matches out and hands tiles back. Each tile gets a
 * key from _counter that ties its entry in _slots, which holds order and state, to its cell object
 * in _cells, which moves on screen. AddToTrayAsync carries a tile from insertion through its
 * flight, either to rest or to TriggerMatchAnimationAsync. Several such calls may overlap, so keys
 * are looked up again after waits. Configure has to run first, because the scale and the panel
 * size behind the slot positions come from it.
 */
#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Game/Minigames/Common/TrayLastCellHintView.h"
#include "Game/Minigames/TileSort/Audio/ITileMatchAudio.h"
#include "Game/Minigames/TileSort/Views/Effects/TileSortClearAnimationView.h"
#include "Game/Minigames/TileSort/Views/Effects/TileSortMatchStreakCelebrationView.h"
#include "Game/Minigames/TileSort/Views/Effects/TileSortSuperbMomentCelebrationView.h"
#include "Game/Minigames/TileSort/Views/Effects/TileSortTrayProgressView.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayCellView.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/SpriteTweens.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tilesort {

void TileSortTrayView::SetServices(IHapticsService* hapticsService, ITileMatchAudio* matchAudio) {
    _hapticsService = hapticsService;
    _matchAudio = matchAudio;
}

float TileSortTrayView::TrayHeight() const {
    const engine::SpriteRenderer* back = _trayBack.Get();
    // Configure shrinks the tray through its transform and not through the sprite's size, so the
    // scale has to be applied here.
    return (back ? back->Size().y : 0) * _trayScale;
}

// Gives null for a key whose cell was removed or whose object has gone, so code that holds keys
// across a wait can simply skip it.
TileSortTrayCellView* TileSortTrayView::Cell(int key) const {
    auto it = _cells.find(key);
    return it == _cells.end() ? nullptr : it->second.Get();
}

void TileSortTrayView::Configure(int traySize, int highestTileLayer, int sortingOrder, bool hasReward, float maxWidth) {
    _sortingOrder = sortingOrder;
    _hasReward = hasReward;
    _highestTileLayer = highestTileLayer;
    _panelSize = traySize;
    _triggerClearTrayEffect = false;
    if (TileSortTrayProgressView* progress = _progressView.Get()) {
        progress->ResetStreak();
        // Refused here, once a level, with its reason: never a division by 0 or a read of no phase.
        if (auto reason = TileSortTrayProgressView::Refusal(progress->CelebrationCadence(), progress->_progressFxs.size()))
            ELog::LogError("[TileSortTrayView] The progress effect is off: " + *reason);
    }
    if (TileSortMatchStreakCelebrationView* streak = _matchStreakView.Get()) streak->ResetStreak();
    if (TileSortSuperbMomentCelebrationView* superb = _superbMomentView.Get()) superb->ResetStreak();
    const float width = _cellWidth * static_cast<float>(traySize) + 2 * _trayMarginOx;
    // Only shrinks: a tray 8 wide with a maxWidth of 6 is scaled to 0.75, while one that fits
    // stays at 1.
    _trayScale = maxWidth < width ? maxWidth / width : 1.0f;
    if (engine::SpriteRenderer* back = _trayBack.Get()) {
        back->SetSize({width, back->Size().y});
        if (engine::SpriteRenderer* front = _trayFront.Get()) front->SetSize(back->Size());
    }
    GetTransform().SetLocalScale({_trayScale, _trayScale, _trayScale});
    _slots.Clear();
    _cells.clear();
    _trayRenderers = {_trayBack, _trayFront};
    engine::Transform* parent = _cellsParent.Get();
    engine::TemplateRegistry& templates = GetGameObject().GetEngine().Templates();
    if (parent && !_dividerPrefab.empty()) {
        // Each step places one divider on either side of the centre, so 7 slots give three pairs.
        // The offsets are scaled by hand because a world position is set.
        for (int i = 0; i < traySize / 2; ++i)
            for (float side : {1.0f, -1.0f}) {
                engine::GameObject* divider = templates.Instantiate(_dividerPrefab, &parent->GetGameObject());
                if (!divider) continue;
                const engine::Vector3 at = parent->Position() + engine::Vector3{side * (_dividerOffset.x + _cellWidth * static_cast<float>(i)) * _trayScale,
                                                                                _dividerOffset.y * _trayScale, 0};
                divider->GetTransform().SetPosition(at);
                if (auto* sprite = divider->GetComponent<engine::SpriteRenderer>()) _trayRenderers.push_back(sprite);
            }
    }
    if (TrayLastCellHintView* hint = _lastCellHintView.Get()) {
        const engine::Vector3 left{_trayMarginOx / 10 * _trayScale, 0, 0};
        // GetPosForIndex reads the panel size and scale set above, so the hint can be placed only
        // after them.
        hint->Configure(GetPosForIndex(traySize - 1) - left, GetPosForIndex(traySize - 2) - left);
        hint->EnableHint(false);
    }
}

engine::Vector3 TileSortTrayView::GetPosForIndex(int index) const {
    const engine::Transform* parent = _cellsParent.Get();
    const engine::Vector3 origin = parent ? parent->Position() : GetTransform().Position();
    // The row is centred on the parent: with 7 cells 1 wide and no spacing, index 3 gives 3 + 0.5
    // - 3.5 = 0 and index 0 gives -3.
    const float row = _cellWidth * static_cast<float>(_panelSize) + _cellSpacing * static_cast<float>(_panelSize - 1);
    const float x = (_cellWidth + _cellSpacing) * static_cast<float>(index) + _cellWidth / 2 - row / 2;
    return {origin.x + _trayScale * x, origin.y + _trayScale * _cellOffsetOy, origin.z};
}

engine::Task<void> TileSortTrayView::AddToTrayAsync(TileSortBoardItemView& view, bool isMatched, bool isLastTile) {
    const Tile* tile = view.GetTile();
    if (!tile) co_return;
    const int key = ++_counter;
    // Read before Insert adds the tile: with 7 slots this is true when 6 were already taken.
    const bool wasTrayAtLastSlot = _slots.Count() == _panelSize - 1;
    const int index = _slots.Insert(key, tile->Shape);
    // Holds keys and not indices, because other tiles may enter or leave the row before the shift
    // begins.
    std::vector<int> cellsToMove;
    for (std::size_t i = static_cast<std::size_t>(index) + 1; i < _slots.Slots().size(); ++i) cellsToMove.push_back(_slots.Slots()[i].Id);

    engine::Transform* parent = _cellsParent.Get();
    engine::GameObject* cellObject =
        GetGameObject().GetEngine().Templates().Instantiate(_cellPrefab, parent ? &parent->GetGameObject() : &GetGameObject());
    auto* cell = cellObject ? cellObject->GetComponent<TileSortTrayCellView>() : nullptr;
    if (!cell) {
        // The neighbours have not been shifted yet, so dropping the new entry is enough to restore
        // the row.
        _slots.Remove(key);
        co_return;
    }
    cellObject->GetTransform().SetPosition(GetPosForIndex(index));
    cell->Key = key;
    _cells[key] = cell;
    cell->SetCurrent(view);
    engine::Ref<TileSortBoardItemView> viewRef = &view;
    view.GetGameObject().SetParent(cellObject, true);
    view.SetSortingGroupSortingLayers(_highestTileLayer * SortingLayerSteps + SortingLayerSteps);
    view.ConfigureLayerOrder(_sortingOrder);
    // Armed once three different shapes are in the tray together. It stays armed while the tray
    // empties, until a clear effect plays or Configure resets it.
    if (!_triggerClearTrayEffect && _slots.CountUniqueShapes() >= 3) _triggerClearTrayEffect = true;
    int left = 0, middle = 0;
    // Insert puts a tile right after the last of its shape, so the two cells before it are the
    // rest of the three. They are marked before the flight, so that another tile of the shape
    // tapped meanwhile goes to the end of the row. A non-zero left also tells the later steps that
    // the three was found.
    if (isMatched && index >= 2) {
        left = _slots.Slots()[static_cast<std::size_t>(index - 2)].Id;
        middle = _slots.Slots()[static_cast<std::size_t>(index - 1)].Id;
        _slots.MarkMatch(index);
    }

    view.ProceedInteraction(InteractionState::Start);
    co_await engine::Delay(StartDelay);
    // A tile taken back out of the tray (undo) ends its flight here.
    if (!viewRef.Get() || !_slots.Find(key)) co_return;
    view.ProceedInteraction(InteractionState::Moving);
    view.SetTrailEmitting(true);
    // The flight, the neighbours' shift and the glow overlap; the code after the wait runs once
    // the slowest has finished.
    std::vector<engine::Task<void>> flight;
    flight.push_back(view.PlayMoveToTray(MoveDuration).AwaitCompletion());
    flight.push_back(ScheduleCellShift(cellsToMove, ShiftDelay));
    if (isMatched && left) flight.push_back(ScheduleGlowFadeIn(key, middle, left, GlowDelay));
    // Named first: g++ 12 destroys a temporary argument of an awaited call twice.
    engine::Task<void> landed = engine::WhenAll(std::move(flight));
    co_await landed;
    // A tile taken back mid-flight flies on under the undo, trail and all.
    if (!viewRef.Get() || !_slots.Find(key)) co_return;
    view.SetTrailEmitting(false);

    if (isMatched && left) {
        ResolveMatchEffects(isLastTile, wasTrayAtLastSlot);
        // The last three first lets other merges leave the tray and then closes the row, so no
        // cell is still sliding when its own merge begins. After other matches the row closes in
        // RemoveTileFromTray instead.
        if (isLastTile) {
            co_await WaitForPendingMergesToComplete(left, middle, key);
            co_await CompactLastMatchCells();
        }
        co_await TriggerMatchAnimationAsync(left, middle, key, isLastTile);
        co_return;
    }
    OnTilePlaced();
    view.ProceedInteraction(InteractionState::End);
    co_await engine::Delay(LandDelay);
    if (!_slots.Find(key)) co_return;
    if (TileSortBoardItemView* landed = viewRef.Get()) landed->SetSortingGroupSortingLayers(0);
    // A later tile may have made this cell part of a three during the waits. Only MovingToTray
    // becomes InTray, since overwriting ReadyToMerge would offer a merging tile to
    // TilesToMoveToBoard and LastOfShape.
    if (const TileSortTraySlots::Slot* slot = _slots.Find(key); slot && slot->State == TrayCellState::MovingToTray)
        _slots.SetState(key, TrayCellState::InTray);
}

void TileSortTrayView::ResolveMatchEffects(bool isLastTile, bool wasTrayAtLastSlot) {
    if (TileSortTrayProgressView* progress = _progressView.Get()) progress->OnMatchResolved(isLastTile);
    if (TileSortMatchStreakCelebrationView* streak = _matchStreakView.Get()) streak->OnMatchResolved(isLastTile);
    if (TileSortSuperbMomentCelebrationView* superb = _superbMomentView.Get()) superb->OnMatchResolved(isLastTile, wasTrayAtLastSlot);
    // A matching tile counts as placed too, and the superb-moment view hears of the match before
    // the placement.
    OnTilePlaced();
}

void TileSortTrayView::OnTilePlaced() {
    if (TileSortSuperbMomentCelebrationView* superb = _superbMomentView.Get()) superb->OnTilePlaced();
}

engine::Task<void> TileSortTrayView::ScheduleCellShift(std::vector<int> keys, float delay) {
    if (keys.empty()) co_return;
    co_await engine::Delay(delay);
    // Checked key by key after the delay: a cell that has left the tray or already stands at its
    // place gives no slide.
    for (int key : keys)
        if (auto slide = _slots.ShiftRight(key)) Slide(slide->Id, slide->To, slide->Count);
}

engine::Task<void> TileSortTrayView::ScheduleGlowFadeIn(int a, int b, int c, float delay) {
    co_await engine::Delay(delay);
    for (int key : {a, b, c})
        if (TileSortTrayCellView* cell = Cell(key)) cell->FadeInGlow();
}

// Looks once a frame. Another three counts as pending until RemoveTileFromTray has taken its
// entries out of _slots.
engine::Task<void> TileSortTrayView::WaitForPendingMergesToComplete(int a, int b, int c) {
    while (_slots.HasPendingMergeOtherThan(a, b, c)) co_await engine::NextFrame();
}

engine::Task<void> TileSortTrayView::CompactLastMatchCells() {
    const std::vector<TileSortTraySlots::Slide> slides = _slots.Compact();
    int largest = 0;
    for (const auto& slide : slides) largest = std::max(largest, slide.Count);
    PlaySlides(slides);
    // The slides start together and last in proportion to their distance, so the longest sets the
    // wait: 3 slots take 0.3 seconds. When nothing moves there is no wait.
    if (largest >= 1) co_await engine::Delay(static_cast<float>(largest) * TileSortTrayCellView::SlotSlideDuration);
}

void TileSortTrayView::Slide(int key, int to, int count) {
    if (TileSortTrayCellView* cell = Cell(key)) cell->PlayTrayMove(GetPosForIndex(to), count);
}

void TileSortTrayView::PlaySlides(const std::vector<TileSortTraySlots::Slide>& slides) {
    for (const auto& slide : slides) Slide(slide.Id, slide.To, slide.Count);
}

engine::Task<void> TileSortTrayView::TriggerMatchAnimationAsync(int left, int middle, int right, bool isLastTile) {
    for (int key : {left, middle, right}) {
        _slots.SetState(key, TrayCellState::Merging);
        if (TileSortTrayCellView* cell = Cell(key))
            if (TileSortBoardItemView* view = cell->View()) view->SetSortingGroupSortingLayers(_highestTileLayer + 1);
    }
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemMatch);
    if (_matchAudio) {
        _matchAudio->PlayMatchSfx(isLastTile);
        if (isLastTile) _matchAudio->PlayTileJumpSfx();
    }
    // Shared by the three timelines and this coroutine, so the counter lives as long as the last
    // of them.
    auto impacts = std::make_shared<int>(0);
    RemoveTileFromTray(right, TrayAnimationType::Right, isLastTile, impacts);
    RemoveTileFromTray(middle, TrayAnimationType::Center, isLastTile, impacts);
    RemoveTileFromTray(left, TrayAnimationType::Left, isLastTile, impacts);
    // The clear effect follows the three impacts.
    std::function<bool()> allImpacts = [impacts] { return *impacts >= 3; };
    co_await engine::WaitUntil(allImpacts);
    // An entry leaves _slots only CellCleanupDelay after its own impact, so the matched three may
    // still be counted here; that is why the limit is 3 and not 0.
    const bool inLevelClear = _slots.Count() <= 3 && _triggerClearTrayEffect && !isLastTile;
    // With a reward the last match ends in a fade of the whole tray, which is waited for. Without
    // one, the last match gets just the plain pause, as inLevelClear leaves it out.
    const bool endLevel = isLastTile && _hasReward;
    if (inLevelClear || endLevel) {
        if (_matchAudio) _matchAudio->PlayTrayClearSfx();
        PARLOR_TEST_SEAM(++_clearEffectsPlayed;)
        if (endLevel) {
            if (TileSortTrayProgressView* progress = _progressView.Get()) progress->StopActiveFx();
            if (TileSortClearAnimationView* clear = _clearAnimationView.Get()) clear->PlayEndLevelClearTrayEffect().Forget();
            co_await FadeOutTray();
        } else if (TileSortClearAnimationView* clear = _clearAnimationView.Get()) {
            clear->PlayInLevelClearTrayEffect().Forget();
        }
        _triggerClearTrayEffect = false;
    } else {
        co_await engine::Delay(MatchPause);
    }
}

void TileSortTrayView::RemoveTileFromTray(int key, TrayAnimationType kind, bool isLastTile, std::shared_ptr<int> impacts) {
    float firstWait = 0, particleDelay = 0.1f;
    switch (kind) {
        case TrayAnimationType::Right: firstWait = isLastTile ? 16 / 60.0f : 4 / 60.0f; particleDelay = isLastTile ? 16 / 60.0f : 0.1f; break;
        case TrayAnimationType::Center: firstWait = isLastTile ? 0.2f : 2 / 60.0f; particleDelay = isLastTile ? 16 / 60.0f : 0.1f; break;
        case TrayAnimationType::Left: firstWait = 0; particleDelay = isLastTile ? 0.35f : 0.1f; break;
        default: throw std::out_of_range("aType");
    }
    // A timeline bound to the tray: leaving the level stops it wherever it is.
    engine::Ref<TileSortTrayCellView> cell = Cell(key);
    engine::Sequence removal = engine::Tweens::Sequence();
    if (firstWait > 0) removal.AppendInterval(firstWait);
    removal.AppendCallback([cell, kind, isLastTile] {
        TileSortTrayCellView* c = cell.Get();
        if (!c) return;
        if (TileSortBoardItemView* view = c->View()) {
            view->PlayTrayAnimation(kind);
            if (isLastTile) view->SetIsLastTile();
        }
        c->FadeOutGlow();
    });
    removal.AppendInterval(particleDelay);
    removal.AppendCallback([cell, impacts] {
        if (TileSortTrayCellView* c = cell.Get())
            if (TileSortBoardItemView* view = c->View()) view->PlayImpactParticles();
        // Counted even when the cell or its tile has gone, because TriggerMatchAnimationAsync
        // waits until all three are in.
        ++*impacts;
    });
    removal.AppendInterval(CellCleanupDelay);
    removal.AppendCallback([this, key, isLastTile] {
        // The entry and the cell leave together, then the rest of the row closes up. The last
        // match skips this, as CompactLastMatchCells has already closed the row.
        _slots.Remove(key);
        _cells.erase(key);
        if (!isLastTile) PlaySlides(_slots.Compact());
    });
    // The object outlives its slot by this delay. By then _slots and _cells no longer know the
    // key, so the other cells can slide into its place meanwhile.
    removal.AppendInterval(CellDestroyDelay);
    removal.AppendCallback([cell] {
        if (TileSortTrayCellView* c = cell.Get()) c->GetGameObject().GetEngine().Destroy(&c->GetGameObject());
    });
    removal.SetLink(GetGameObject());
}

engine::Task<void> TileSortTrayView::FadeOutTray() {
    engine::Sequence fade = engine::Tweens::Sequence();
    bool any = false;
    for (const auto& ref : _trayRenderers) {
        engine::SpriteRenderer* r = ref.Get();
        if (!r) continue;
        engine::Tween t = SpriteTweens::Fade(*r, 0.0f, FadeOutDuration);
        // The first fade is appended and the others join it, so all parts of the tray fade side by
        // side and not one after another.
        if (any) fade.Join(t);
        else fade.Append(t);
        any = true;
    }
    fade.SetLink(GetGameObject());
    co_await fade.AwaitCompletion();
}

void TileSortTrayView::EnableLastCellHint(bool isAlmostFull) {
    if (TrayLastCellHintView* hint = _lastCellHintView.Get()) hint->EnableHint(isAlmostFull);
    engine::Transform* tray = _tray.Get();
    if (!isAlmostFull) {
        _trayPulseSequence.Kill();
        _trayPulseSequence = {};
        // Stopping the pulse can leave the tray at a size between 1 and PulseScale, so the scale
        // is put back by hand.
        if (tray) tray->SetLocalScale({1, 1, 1});
        return;
    }
    // Repeated calls while the tray stays almost full let the running pulse go on instead of
    // starting it over.
    if (!tray || _trayPulseSequence.IsActive()) return;
    engine::Sequence pulse = engine::Tweens::Sequence();
    for (int i = 0; i < 2; ++i) {
        pulse.Append(engine::Tweens::ScaleLocal(*tray, PulseScale, 8 / 60.0f).SetEase(engine::Ease::OutQuad));
        pulse.Append(engine::Tweens::ScaleLocal(*tray, 1.0f, 8 / 60.0f).SetEase(engine::Ease::InQuad));
    }
    // Two beats of 16/60 seconds and this rest make a loop of about 2.53 seconds, repeated until
    // the hint is turned off or the tray object goes.
    pulse.AppendInterval(2.0f);
    pulse.SetLoops(-1).SetLink(tray->GetGameObject());
    _trayPulseSequence = pulse;
}

bool TileSortTrayView::TryGetTilesToMoveToBoard(int maxCount, std::vector<TileSortTrayCellView*>& cells) const {
    // Whatever the caller had in the list is dropped, so false comes with an empty list. Only
    // resting tiles are offered, which may be fewer than maxCount.
    cells.clear();
    for (int key : _slots.TilesToMoveToBoard(maxCount))
        if (TileSortTrayCellView* cell = Cell(key)) cells.push_back(cell);
    return !cells.empty();
}

TileSortTrayCellView* TileSortTrayView::TryGetLastTileOfShape(TileShape shape) const {
    const std::optional<int> key = _slots.LastOfShape(shape);
    return key ? Cell(*key) : nullptr;
}

// Forgets the cell and closes the gap; an AddToTrayAsync still running for this key finds no slot
// after its next wait and ends. The cell object is neither destroyed nor parted from its tile
// here.
void TileSortTrayView::RemoveFromTray(TileSortTrayCellView& cell) {
    _slots.Remove(cell.Key);
    _cells.erase(cell.Key);
    PlaySlides(_slots.Compact());
}

}  // namespace parlor::tilesort
