/*
 * Wraps an inner item view in a box and routes the cell's calls by one flag, _isItemRevealed. Init
 * makes the inner item and closes the box; Reveal later swaps the box for the item in two timed
 * steps. Layer order and services reach the item whether or not the box is open, so it is ready
 * when it appears.
 */
#include "Game/Minigames/ClosetSort/Views/HiddenGameItemView.h"

#include "Game/Minigames/ClosetSort/Views/ClosetSortConstants.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortItemAnimation.h"
#include "Game/Minigames/ClosetSort/Views/GameItemView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::closetsort {

// Sits half a step above an item of the same index: with a step of 100, index 1 gives 150 for the
// box and 100 for its item.
int HiddenGameItemView::GetLayerOrder(int index) { return index * ClosetSortConstants::GameItemSortingOrder + 50; }

void HiddenGameItemView::ConfigureLayerOrder(int index) {
    ShelfItemViewBase::ConfigureLayerOrder(index);
    if (GameItemView* item = _item.Get()) item->ConfigureLayerOrder(index);
}

void HiddenGameItemView::SetServices(IHapticsService& hapticsService) {
    ShelfItemViewBase::SetServices(hapticsService);
    if (GameItemView* item = _item.Get()) item->SetServices(hapticsService);
}

// Gives false when the template yields no GameItemView, and the caller must then not use the box.
// Layer order is not set here; it arrives through ConfigureLayerOrder afterwards.
bool HiddenGameItemView::Init(const Prefab<GameItemView>& itemPrefab, const VisualsCfg& visuals) {
    engine::GameObject* spawn = _spawnContainer.Get() ? _spawnContainer.Get() : &GetGameObject();
    engine::GameObject* object = GetGameObject().GetEngine().Templates().Instantiate(itemPrefab.Key, spawn);
    GameItemView* item = object ? object->GetComponent<GameItemView>() : nullptr;
    if (!item) return false;
    object->GetTransform().SetLocalPosition({0, 0, 0});
    item->SetVisuals(visuals);
    // Services may not be set yet; in that case the later SetServices call passes them on to the
    // item.
    if (_hapticsService) item->SetServices(*_hapticsService);
    // Must come before Reveal, which finds the item to hide through this reference.
    _item = item;
    float unused = 0;
    Reveal(false, 0, unused);
    return true;
}

// While the box is closed, picks, merges, particles, refused taps and swaps do nothing at all,
// unlike the fall and move calls below, which fall back to the box's own triggers.
void HiddenGameItemView::Select(bool isSelected, bool isMove) {
    if (GameItemView* item = _item.Get(); item && _isItemRevealed) item->Select(isSelected, isMove);
}
void HiddenGameItemView::TriggerMerge(ItemMergeType mergeType) {
    if (GameItemView* item = _item.Get(); item && _isItemRevealed) item->TriggerMerge(mergeType);
}
void HiddenGameItemView::PlayParticles() {
    if (GameItemView* item = _item.Get(); item && _isItemRevealed) item->PlayParticles();
}
void HiddenGameItemView::WrongClick() {
    if (GameItemView* item = _item.Get(); item && _isItemRevealed) item->WrongClick();
}
void HiddenGameItemView::Swapped() {
    if (GameItemView* item = _item.Get(); item && _isItemRevealed) item->Swapped();
}

// The base version also runs when there is no inner item, so the box still animates.
void HiddenGameItemView::Fall() {
    GameItemView* item = _item.Get();
    if (item && _isItemRevealed) item->Fall();
    else ShelfItemViewBase::Fall();
}
void HiddenGameItemView::StartMove() {
    GameItemView* item = _item.Get();
    if (item && _isItemRevealed) item->StartMove();
    else ShelfItemViewBase::StartMove();
}
void HiddenGameItemView::Arrived() {
    GameItemView* item = _item.Get();
    if (item && _isItemRevealed) item->Arrived();
    else ShelfItemViewBase::Arrived();
}

// Closing takes effect at once and ignores the delay. Opening only schedules the steps, so
// IsItemRevealed stays false until the first callback runs.
void HiddenGameItemView::Reveal(bool isRevealed, float delay, float& duration) {
    if (!isRevealed) {
        _isItemRevealed = false;
        if (GameItemView* item = _item.Get()) item->GetGameObject().SetActive(false);
        if (engine::SpriteRenderer* box = _mainSprite.Get()) box->GetGameObject().SetActive(true);
        duration = 0;
        return;
    }
    engine::Sequence open = engine::Tweens::Sequence();
    if (delay > 0) open.AppendInterval(delay);
    open.AppendCallback([this] {
        // From here calls go to the item, although its object stays inactive for another
        // _itemAppearDelay seconds.
        _isItemRevealed = true;
        ClosetSortItemAnimation::Trigger(Animator(), ClosetSortItemAnimation::Explode);
        if (engine::SpriteRenderer* box = _mainSprite.Get()) box->GetGameObject().SetActive(false);
    });
    open.AppendInterval(_itemAppearDelay);
    open.AppendCallback([this] {
        GameItemView* item = _item.Get();
        if (!item) return;
        // The object is activated before its animator is told to play the appearance.
        item->GetGameObject().SetActive(true);
        if (engine::Animator* animator = item->Animator()) animator->Play(ClosetSortItemAnimation::Appear);
    });
    open.SetLink(GetGameObject());
    // Counts up to the item's appearance, not to the end of its animation: a delay of 0.5 with the
    // default 0.25 gives 0.75.
    duration = delay + _itemAppearDelay;
}

}  // namespace parlor::closetsort
