/*
 * Runs the panel from a muffin's arrival to the merge of its three. AttachToCellContainer asks the
 * slot list for a place, slides the muffin there, makes a cell, shifts the row and, after the
 * jump, either starts the match or marks the slot as landed. Several arrivals can be under way at
 * once, so whatever must survive a wait is held by slot id or by Ref, not by position or raw
 * pointer. The slot list holds the order and the cell map holds the views; during a merge the
 * slots go first and the cells later.
 */
#include "Game/Minigames/TableSort/Views/TableSortTrayView.h"

#include <cmath>

#include "Game/Core/Views/ParticlesView.h"

#include "Game/Minigames/Common/IMatchAudio.h"
#include "Game/Minigames/Common/TrayLastCellHintView.h"
#include "Game/Minigames/TableSort/Models/ItemCellModel.h"
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "Game/Minigames/TableSort/Views/TableSortTrayCellView.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Utilities/SpriteTweens.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tablesort {

// Either service may be null; each use checks for it.
void TableSortTrayView::SetServices(IHapticsService* haptics, IMatchAudio* matchAudio) {
    _hapticsService = haptics;
    _matchAudio = matchAudio;
}

void TableSortTrayView::Configure(int panelSize, int sortingOrder, bool fadeTray) {
    _shouldFadeTray = fadeTray;
    _sortingOrder = sortingOrder;
    _panelSize = panelSize;
    _trayRenderers.clear();
    if (engine::SpriteRenderer* tray = _tray.Get()) {
        // Seven cells of width 1 with a margin of 0.2 at both ends give 0.4 + 7 = 7.4. The height
        // stays as the template set it.
        tray->SetSize({2 * _trayMarginOx + _cellWidth * static_cast<float>(panelSize), tray->Size().y});
        _trayRenderers.emplace_back(tray);
    }
    if (engine::GameObject* parent = _cellsParent.Get()) {
        // Dividers come in mirrored pairs around the centre: for seven cells i runs from 0 to 2,
        // giving x = ±0.5, ±1.5 and ±2.5, the six borders between the cells.
        for (int i = 0; i < panelSize / 2; ++i)
            for (const float side : {1.0f, -1.0f}) {
                engine::GameObject* divider = parent->CreateChild("Divider");
                divider->GetTransform().SetLocalPosition({side * (_dividerOffset.x + _cellWidth * static_cast<float>(i)), _dividerOffset.y, 0});
                auto* line = divider->AddComponent<engine::SpriteRenderer>();
                line->SetSprite("white");
                line->SetSize({0.04f, 0.7f});
                line->SetColor({0.62f, 0.44f, 0.3f, 1});
                line->SetOrderInLayer(-9);
                // The dividers join the tray sprite in this list so that FadeOutTray fades them
                // together.
                _trayRenderers.emplace_back(line);
            }
    }
    // The last slot's hint stays hidden until the panel is almost full.
    if (TrayLastCellHintView* hint = _lastCellHintView.Get()) {
        const engine::Vector3 at = GetPosForIndex(panelSize - 1);
        const engine::Vector3 point{at.x - _trayMarginOx, at.y, at.z};
        hint->Configure(point, point);
        hint->EnableHint(false);
    }
    if (engine::GameObject* effect = clearTrayEffect.Get()) effect->SetActive(false);
}

engine::Vector3 TableSortTrayView::GetPosForIndex(int slot) const {
    const engine::Vector3 origin = _cellsParent.Get() ? _cellsParent.Get()->GetTransform().Position() : GetTransform().Position();
    // The row is centred on its parent. With seven cells of width 1 and no spacing the width is 7,
    // so slot 0 is at -3, slot 3 at 0 and slot 6 at 3 from the origin. The index is not checked
    // against the panel size.
    const float width = _cellWidth * static_cast<float>(_panelSize) + _cellSpacing * static_cast<float>(_panelSize - 1);
    return {origin.x + (_cellWidth + _cellSpacing) * static_cast<float>(slot) + _cellWidth / 2 - width / 2, origin.y + _cellOffsetOy, origin.z};
}

// Null for an unknown id as well as for a cell that has gone, so callers test the result.
TableSortTrayCellView* TableSortTrayView::CellOf(int slotId) const {
    const auto it = _cells.find(slotId);
    return it == _cells.end() ? nullptr : it->second.Get();
}

engine::Task<void> TableSortTrayView::AttachToCellContainer(std::unique_ptr<ItemCellModel> model, TableSortItemViewBase& target,
                                                            bool isLastTile) {
    // The muffin or the tray can be destroyed during any of the waits below, so both are held by
    // Ref and tested again after them.
    engine::Ref<TableSortItemViewBase> view(&target);
    engine::Ref<TableSortTrayView> self(this);
    // Copied out now, because the model itself moves into the cell later while the item is still
    // needed for the slot.
    const ItemDataDto item = model->ItemData();
    int index = _slots.GetIndexForModel(item);
    // The muffin slides above the panel to one slot short of its own, again whenever other
    // arrivals moved that slot meanwhile.
    for (int attempt = 0; attempt < 16; ++attempt) {
        // No slot has been taken yet, so leaving here needs no undoing.
        if (!view.Get()) co_return;
        const float x = GetPosForIndex(index).x;
        const float d = view.Get()->GetTransform().Position().x - x;
        // Within one unit the muffin is near enough to jump. From x = 3 to a slot at x = -1, d is
        // 4, so it slides to x = 0 in 4 × 4/60 s, about 0.27 s.
        if (std::abs(d) <= 1) break;
        view.Get()->ProceedInteraction(InteractionState::MovingAboveTray);
        co_await view.Get()->PlaySlideAboveTheTray(x + (d > 0 ? 1.0f : -1.0f), std::abs(d) * SlotSeconds).AwaitCompletion();
        if (!self.Get()) co_return;
        // Other muffins may have landed, merged or left during the slide. The same answer ends the
        // loop; a new one sends the muffin on, for 16 rounds at most.
        const int again = _slots.GetIndexForModel(item);
        if (again == index) break;
        index = again;
    }
    if (!view.Get() || !self.Get()) co_return;
    engine::GameObject* parent = _cellsParent.Get() ? _cellsParent.Get() : &GetGameObject();
    engine::GameObject* object = GetGameObject().GetEngine().Templates().Instantiate(_cellPrefab.Key, parent);
    TableSortTrayCellView* cell = object ? object->GetComponent<TableSortTrayCellView>() : nullptr;
    if (!cell) co_return;
    // There is no wait between the last index lookup and this insertion, so the index still fits
    // the list.
    const int id = _slots.Insert(index, item);
    cell->SlotId = id;
    cell->_index = index;
    cell->GetTransform().SetPosition(GetPosForIndex(index));
    cell->SetCurrent(view.Get(), std::move(model));
    // Under the cell, the muffin is carried along by the cell's later slides.
    view.Get()->GetGameObject().SetParent(&cell->GetGameObject(), true);
    view.Get()->ConfigureLayerOrder(_sortingOrder);
    _cells[id] = cell;
    // Each reported slot has moved one place, hence the count of 1 and a slide of four frames.
    for (const int moved : _slots.ShiftAfter(index))
        if (TableSortTrayCellView* other = CellOf(moved)) {
            other->_index = _slots.Find(moved)->Index;
            other->PlayTrayMove(GetPosForIndex(other->_index), 1);
        }
    // Once three kinds have lain in the panel together, the flag stays set until the clear effect
    // plays. A panel that held only one or two kinds empties without it.
    if (_slots.DistinctItems() > 2) _triggerClearTrayEffect = true;

    view.Get()->ProceedInteraction(InteractionState::MovingToTray);
    co_await view.Get()->PlayJumpIntoCell().AwaitCompletion();
    if (!self.Get()) co_return;
    // Looked up again by id, since other arrivals or a Compact may have moved the slot during the
    // jump.
    const int at = _slots.PositionOf(id);
    if (const std::optional<int> start = _slots.CanBeMatched(at)) {
        // The ids are taken now because the positions may change during the glow.
        const int ids[3] = {_slots.Slots()[static_cast<std::size_t>(*start)].Id, _slots.Slots()[static_cast<std::size_t>(*start + 1)].Id,
                            _slots.Slots()[static_cast<std::size_t>(*start + 2)].Id};
        // CanBeMatched counts only InTray neighbours and Parkable gives only InTray slots, so from
        // here no other muffin can claim these three and none can go to the pool.
        for (const int three : ids) _slots.Find(three)->State = TrayCellState::ReadyToMerge;
        for (const int glowing : {ids[2], ids[1]})
            if (TableSortTrayCellView* c = CellOf(glowing)) c->FadeInGlow();
        // All three glows take the same time, so waiting for one is enough.
        if (TableSortTrayCellView* c = CellOf(ids[0])) co_await c->FadeInGlow().AwaitCompletion();
        if (!self.Get()) co_return;
        // While they glow the three can still be shifted by an arrival; once Merging, ShiftAfter
        // leaves them where they are.
        for (const int three : ids)
            if (TableSortTraySlots::Slot* slot = _slots.Find(three)) slot->State = TrayCellState::Merging;
        co_await TriggerMatchAnimation(ids[0], ids[1], ids[2], isLastTile).AwaitCompletion();
        co_return;
    }
    // Only now can this slot help to complete another muffin's three.
    if (TableSortTraySlots::Slot* slot = _slots.Find(id)) slot->State = TrayCellState::InTray;
    if (view.Get()) view.Get()->ProceedInteraction(InteractionState::End);
    co_await engine::Delay(LandSeconds, false, GetGameObject().GetCancellationTokenOnDestroy());
}

// Plays the three removals side by side from time 0. The slots leave the list at 10/60 s so the
// row can close up early, while the cells live on until the whole sequence completes, because
// their animations are still running.
engine::Sequence TableSortTrayView::TriggerMatchAnimation(int left, int middle, int right, bool isLastTile) {
    engine::Sequence match = engine::Tweens::Sequence();
    // The outer two take the type named after the opposite side: the left cell plays Right and the
    // right cell plays Left.
    const std::pair<int, TrayAnimationType> parts[3] = {
        {left, TrayAnimationType::Right}, {middle, TrayAnimationType::Center}, {right, TrayAnimationType::Left}};
    for (const auto& [id, type] : parts)
        if (TableSortTrayCellView* cell = CellOf(id)) {
            match.Insert(0, RemoveFromTray(*cell, type));
            if (engine::SpriteRenderer* glow = cell->_glow.Get()) match.Insert(0, SpriteTweens::Fade(*glow, 1, 0, TableSortTrayCellView::GlowSeconds));
        }
    match.InsertCallback(CellsLeaveSeconds, [this, left, middle, right] {
        for (const int id : {left, middle, right}) _slots.Remove(id);
        Compact();
        // A muffin that has already taken a slot keeps the list from being empty; the flag then
        // waits for a later match.
        if (_slots.Empty() && _triggerClearTrayEffect) {
            PlayClearTrayEffect();
            _triggerClearTrayEffect = false;
        }
    });
    match.Insert(0, FadeOutTray(isLastTile));
    // An empty callback that keeps the match at least one second long, even when no cell is left
    // to animate.
    match.InsertCallback(MatchSeconds, [] {});
    match.SetLink(GetGameObject());
    match.OnComplete([this, left, middle, right] {
        for (const int id : {left, middle, right}) {
            if (TableSortTrayCellView* cell = CellOf(id)) GetGameObject().GetEngine().Destroy(&cell->GetGameObject());
            _cells.erase(id);
        }
    });
    return match;
}

// Builds one muffin's part of the merge. With no slide to wait for it lasts 16 + 2 + 60 = 78
// frames, or 1.3 s, which also keeps the cell alive that long, as cells are destroyed when the
// match completes.
engine::Sequence TableSortTrayView::RemoveFromTray(TableSortTrayCellView& cell, TrayAnimationType type) {
    engine::Ref<TableSortTrayCellView> target(&cell);
    engine::Sequence removal = engine::Tweens::Sequence();
    removal.AppendInterval(cell.TrayMoveTimeLeft());
    removal.AppendCallback([this, target, type] {
        TableSortTrayCellView* c = target.Get();
        TableSortItemViewBase* view = c ? c->View() : nullptr;
        if (!view) return;
        // The middle muffin is drawn above the outer two, and the burst, at +1, behind all three.
        view->ConfigureLayerOrder(_sortingOrder + (type == TrayAnimationType::Center ? 3 : 2));
        if (type == TrayAnimationType::Center && _hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemBeforeMatch);
        view->PlayTrayAnimation(type);
    });
    removal.AppendInterval(16 / 60.0f);
    // Only the middle part carries the haptic, the sound and the burst, so they come once per
    // match.
    if (type == TrayAnimationType::Center)
        removal.AppendCallback([this, target] {
            if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemMatch);
            if (_matchAudio) _matchAudio->PlayMatchSfx(false);
            TableSortTrayCellView* c = target.Get();
            if (TableSortItemViewBase* view = c ? c->View() : nullptr) PlayMatchParticles(*view);
        });
    removal.AppendInterval(2 / 60.0f);
    removal.AppendInterval(1.0f);
    return removal;
}

void TableSortTrayView::PlayMatchParticles(TableSortItemViewBase& view) {
    if (_particlesPrefab.empty()) return;
    // The burst hangs on the tray and not on the cell, so it does not go when the cell is
    // destroyed.
    engine::GameObject* burst = GetEngine().Templates().Instantiate(_particlesPrefab, &GetGameObject());
    auto* particles = burst ? burst->GetComponent<ParticlesView>() : nullptr;
    if (!particles) return;
    burst->GetTransform().SetPosition(view.PositionForParticles() + _particlesOffset);
    particles->Init(view.ItemMatchParticlesColors(), 100);
    particles->SetLayerOrder(_sortingOrder + 1);
    particles->ConfigureLayerOrder(0);
    particles->PlayParticles(true);
    PARLOR_TEST_SEAM(++_matchBurstsPlayed;)
    DestroyAfter(engine::Ref<engine::GameObject>(burst), MatchBurstSeconds).Forget();
}

// The burst keeps its own time on the frame loop, apart from the match's sequences.
engine::Task<void> TableSortTrayView::DestroyAfter(engine::Ref<engine::GameObject> object, float seconds) {
    const engine::CancellationToken token = object ? object->GetCancellationTokenOnDestroy() : engine::CancellationToken{};
    // Destroying the object early cancels the delay. The exception ends here because the caller
    // forgets the task and would not catch it.
    try {
        co_await engine::Delay(seconds, false, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (engine::GameObject* alive = object.Get()) alive->GetEngine().Destroy(alive);
}

engine::Sequence TableSortTrayView::FadeOutTray(bool isLastTile) {
    engine::Sequence fade = engine::Tweens::Sequence();
    // An empty sequence adds no time to the match.
    if (!_shouldFadeTray || !isLastTile) return fade;
    fade.AppendInterval(64 / 60.0f);
    // Counted from the start of the fade: 64 + 17 = 81 frames, 1.35 s, the same as the two
    // intervals together.
    fade.InsertCallback(64 / 60.0f + 17 / 60.0f, [this] {
        if (engine::GameObject* effect = clearTrayEffect.Get()) effect->SetActive(false);
    });
    fade.AppendInterval(17 / 60.0f);
    for (const engine::Ref<engine::SpriteRenderer>& renderer : _trayRenderers)
        if (engine::SpriteRenderer* r = renderer.Get())
            fade.Join(SpriteTweens::Fade(*r, 1, 0, 10 / 60.0f));
    // IsFaded turns true at the end of the fade, not when it starts.
    fade.AppendCallback([this] { _faded = true; });
    return fade;
}

void TableSortTrayView::Compact() {
    for (const TableSortTraySlots::Slide& move : _slots.Compact())
        if (TableSortTrayCellView* cell = CellOf(move.Id)) {
            // The slide's length follows the places crossed: a cell moving up by three takes 12
            // frames.
            cell->PlayTrayMove(GetPosForIndex(move.To), move.Count);
            cell->_index = move.To;
        }
}

void TableSortTrayView::PlayClearTrayEffect() {
    PARLOR_TEST_SEAM(++_clearEffectsPlayed;)
    if (engine::GameObject* effect = clearTrayEffect.Get()) effect->SetActive(true);
    if (_matchAudio) _matchAudio->PlayTrayClearSfx();
}

void TableSortTrayView::EnableLastCellHint(bool isAlmostFull) {
    if (TrayLastCellHintView* hint = _lastCellHintView.Get()) hint->EnableHint(isAlmostFull);
}

bool TableSortTrayView::IsHintShown() const {
    const TrayLastCellHintView* hint = _lastCellHintView.Get();
    return hint && hint->GetGameObject().ActiveSelf();
}

// Replaces the contents of `cells`. The cells stay in the tray until RemoveFromTray is called for
// them.
bool TableSortTrayView::TryGetItemsToMoveToExtraPool(int maxCount, std::vector<TableSortTrayCellView*>& cells,
                                                     const std::function<int(const ItemDataDto&)>& counted) {
    cells.clear();
    for (const int id : _slots.Parkable(maxCount, counted))
        if (TableSortTrayCellView* cell = CellOf(id)) cells.push_back(cell);
    return !cells.empty();
}

// Takes the cell out of the slot list and the map but does not destroy it, so its object can go on
// living in the pool. It starts no slide for the remaining row. A pooled cell's SlotId of 0 is not
// an id that Insert gives, so it is not taken for a slot.
bool TableSortTrayView::RemoveFromTray(TableSortTrayCellView& cell) {
    TableSortTraySlots::Slot* slot = _slots.Find(cell.SlotId);
    if (!slot) return false;
    slot->State = TrayCellState::Removed;
    _slots.Remove(cell.SlotId);
    _cells.erase(cell.SlotId);
    return true;
}

}  // namespace parlor::tablesort
