/*
 * Holds one view at a time, turns taps into a signal carrying the cell's index, and animates views
 * that arrive. Init builds the first view from the config; after that, views travel between cells
 * by TakeItem on one and SetItem on another. The new cell owns the slot as soon as SetItem is
 * called, while the view itself is still on its way. Sounds and haptics are optional and are
 * skipped when their service is null.
 */
#include "Game/Minigames/ClosetSort/Views/ShelfCellView.h"

#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioPresenter.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortConfig.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortConstants.h"
#include "Game/Minigames/ClosetSort/Views/GameItemView.h"
#include "Game/Minigames/ClosetSort/Views/HiddenGameItemView.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/BoxCollider2D.h"

namespace parlor::closetsort {

// Call this before Init so that the first view gets its services on creation; a later call updates
// the view already carried.
void ShelfCellView::SetServices(IHapticsService* hapticsService, ClosetSortAudioPresenter* audioPresenter) {
    _hapticsService = hapticsService;
    _audioPresenter = audioPresenter;
    if (ShelfItemViewBase* item = _item.Get(); item && hapticsService) item->SetServices(*hapticsService);
}

void ShelfCellView::UpdateColliderSize(float width) {
    if (engine::BoxCollider2D* collider = _collider.Get()) collider->SetSize({width, _cellSizeY});
}

ShelfItemViewBase* ShelfCellView::CreateItemView(const ShelfElement& element) {
    if (!_cfg || element.IsEmpty()) return nullptr;
    Prefab<GameItemView> itemPrefab;
    VisualsCfg visuals;
    // Looked up for boxes too, since the box needs the inner item's template and visuals.
    if (!_cfg->TryGetItemView(element.Data.Id, itemPrefab, visuals)) return nullptr;
    engine::TemplateRegistry& templates = GetGameObject().GetEngine().Templates();
    ShelfItemViewBase* view = nullptr;
    if (element.Type == ShelfElementType::Item) {
        engine::GameObject* object = templates.Instantiate(itemPrefab.Key, &GetGameObject());
        auto* item = object ? object->GetComponent<GameItemView>() : nullptr;
        if (!item) return nullptr;
        item->SetVisuals(visuals);
        view = item;
    } else {
        Prefab<HiddenGameItemView> boxPrefab;
        if (!_cfg->TryGetHiddenItemView(HiddenGameItemType::Box, boxPrefab)) return nullptr;
        engine::GameObject* object = templates.Instantiate(boxPrefab.Key, &GetGameObject());
        auto* box = object ? object->GetComponent<HiddenGameItemView>() : nullptr;
        if (!box || !box->Init(itemPrefab, visuals)) return nullptr;
        view = box;
    }
    // Set after creation for both kinds; a box passes the layer order and services on to its inner
    // item.
    view->GetTransform().SetLocalPosition({0, 0, 0});
    view->ConfigureLayerOrder(ClosetSortConstants::ItemsLayerIndex);
    if (_hapticsService) view->SetServices(*_hapticsService);
    return view;
}

void ShelfCellView::Init(int index, const ShelfElement& element, float width) {
    _index = index;
    UpdateColliderSize(width);
    _item = CreateItemView(element);
}

// The view is neither destroyed nor moved to another parent here, so the caller must place it in a
// cell or dispose of it.
ShelfItemViewBase* ShelfCellView::TakeItem() {
    ShelfItemViewBase* item = _item.Get();
    _item = nullptr;
    return item;
}

float ShelfCellView::SetItem(ShelfItemViewBase* view, ItemMoveType moveType, float distance, bool isMergedAfter, float delay) {
    _item = view;
    if (!view) return 0;
    // The parent changes first, because the tween's local target of zero then means this cell.
    view->GetGameObject().SetParent(&GetGameObject(), true);
    engine::Transform& transform = view->GetTransform();
    // A distance of 2 takes 1 second; with a delay of 0.25 the method returns 1.25. A distance of
    // 0 gives a move of no length, but the callbacks are still queued.
    const float moveTime = distance * MoveTimePerDistance;
    const bool swap = moveType == ItemMoveType::MoveSelected || moveType == ItemMoveType::MoveReplaced;

    engine::Sequence sequence = engine::Tweens::Sequence();
    // The two views of a swap get different layers while they cross. The swap sound belongs to the
    // replaced view alone, so one swap plays it once.
    sequence.AppendCallback([this, view, moveType] {
        if (moveType == ItemMoveType::MoveSelected) {
            view->ConfigureLayerOrder(ClosetSortConstants::ItemSelectedLayerIndex);
            view->StartMove();
        } else if (moveType == ItemMoveType::MoveReplaced) {
            view->ConfigureLayerOrder(ClosetSortConstants::ItemToReplaceLayerIndex);
            if (_audioPresenter) _audioPresenter->PlayCookieSwapSfx();
            view->Swapped();
        } else if (moveType == ItemMoveType::Fallen) {
            view->Fall();
        }
    });
    sequence.Append(engine::Tweens::MoveLocal(transform, {0, 0, 0}, moveTime).SetEase(engine::Ease::InQuad));
    sequence.AppendCallback([this, view, moveType, swap, isMergedAfter] {
        // Only swapped views had their layer changed, so only they need it put back.
        if (swap) view->ConfigureLayerOrder(ClosetSortConstants::ItemsLayerIndex);
        // A view about to vanish in a run skips its landing animation, as the merge takes over.
        if (!isMergedAfter) view->Arrived();
        // Landing sound and haptic come from the picked item only; a fallen or replaced one lands
        // without them.
        if (moveType != ItemMoveType::MoveSelected) return;
        if (_audioPresenter) _audioPresenter->PlayCookieMoveToEmptyShelfSfx();
        if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemHit);
    });
    // Prepending shifts the whole sequence, so the layer change and the start cues wait along with
    // the movement.
    if (delay > 0) sequence.PrependInterval(delay);
    sequence.SetLink(view->GetGameObject());
    return (delay > 0 ? delay : 0) + moveTime;
}

void ShelfCellView::OnPointerClick(engine::PointerEventData&) { _onClicked.Emit(_index); }

}  // namespace parlor::closetsort
