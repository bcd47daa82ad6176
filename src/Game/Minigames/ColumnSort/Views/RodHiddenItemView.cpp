/*
 * Wraps a piece in a closed box and forwards row order, flight order, services and fly curves to
 * that inner piece, so both stay in step. The box must be configured before Init, because Init
 * hands its sorting order and capacity on. Until Reveal runs, animation triggers reach the box's
 * animator; afterwards they reach the inner piece's. If the inner piece cannot be made, the box
 * still works alone, since each use of it is null-checked.
 */
#include "Game/Minigames/ColumnSort/Views/RodHiddenItemView.h"

#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioPresenter.h"
#include "Game/Minigames/ColumnSort/Views/RodItemAnimation.h"
#include "Game/Minigames/ColumnSort/Views/RodItemView.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsort {

void RodHiddenItemView::Init(const Prefab<RodItemView>& itemViewPrefab, const RodItemSprites& sprites) {
    engine::GameObject* container = spawnContainer.Get();
    if (!container) container = &GetGameObject();
    engine::GameObject* object = GetGameObject().GetEngine().Templates().Instantiate(itemViewPrefab.Key, container);
    RodItemView* item = object ? object->GetComponent<RodItemView>() : nullptr;
    if (!item) return;
    object->GetTransform().SetLocalPosition({0, 0, 0});
    item->Configure(_rodSortingOrder, _capacity);
    item->Init(sprites);
    _item = item;
    ShowItem(false);
}

void RodHiddenItemView::ShowItem(bool isActive) {
    if (RodItemView* item = _item.Get()) item->GetGameObject().SetActive(isActive);
}

void RodHiddenItemView::Reveal() {
    if (_revealed) return;
    // Set before anything else, so a second call plays no sound, haptic or fade.
    _revealed = true;
    if (ColumnSortAudioPresenter* audio = Audio()) audio->PlayNewColorRevealSfx();
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemExplode);
    // Uses the box's own animator directly: ItemAnimator() already answers with the inner piece's
    // now that the flag is set.
    RodItemAnimation::Trigger(_animator.Get(), RodItemAnimation::Explode);
    // The box fades away as it opens.
    for (engine::SpriteRenderer* box : {mainSpriteBack.Get(), mainSpriteFront.Get()}) {
        if (!box) continue;
        engine::Color c = box->GetColor();
        // Changes alpha alone over 0.2 s, the length of the Explode state, then turns the renderer
        // off.
        engine::Tweens::To([box] { return box->GetColor(); }, [box](engine::Color v) { box->SetColor(v); },
                           engine::Color{c.r, c.g, c.b, 0}, 12 / 60.0f)
            .SetTarget(*box)
            .OnComplete([box] { box->SetEnabled(false); });
    }
    ShowItem(true);
    if (RodItemView* item = _item.Get()) item->Reveal();
}

void RodHiddenItemView::ConfigureLayerOrder(int rowIndex) {
    RodItemViewBase::ConfigureLayerOrder(rowIndex);
    if (RodItemView* item = _item.Get()) {
        // Passed on again each time, because the box may have been configured for a rod with
        // another capacity since Init.
        item->Configure(_rodSortingOrder, _capacity);
        item->ConfigureLayerOrder(rowIndex);
    }
}

void RodHiddenItemView::ConfigureLayerOrderForFly() {
    RodItemViewBase::ConfigureLayerOrderForFly();
    if (RodItemView* item = _item.Get()) {
        item->Configure(_rodSortingOrder, _capacity);
        item->ConfigureLayerOrderForFly();
    }
}

// Reaches the inner piece only if Init has already made it; Init itself passes no services.
void RodHiddenItemView::SetServices(IHapticsService& hapticsService) {
    RodItemViewBase::SetServices(hapticsService);
    if (RodItemView* item = _item.Get()) item->SetServices(hapticsService);
}

engine::Animator* RodHiddenItemView::ItemAnimator() {
    RodItemView* item = _item.Get();
    if (_revealed && item) return item->ItemAnimator();
    return _animator.Get();
}

engine::EaseFunction RodHiddenItemView::GetFlyCurveType(FlyCurveType type) {
    if (RodItemView* item = _item.Get()) return item->GetFlyCurveType(type);
    return RodItemViewBase::GetFlyCurveType(type);
}

}  // namespace parlor::columnsort
