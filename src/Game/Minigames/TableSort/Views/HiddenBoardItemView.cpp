/*
 * Runs a box that wraps a muffin view and passes nearly all calls on to it. Init creates the
 * muffin and hides it, and the first MakeActive(true) starts the opening sequence, whose callback
 * swaps the box sprite for the muffin. Until that callback runs the muffin's object is inactive,
 * which is what ShowsItem tests and what gates taps and the passing-by animation. Each forwarding
 * method tolerates a missing muffin, since the template may not yield one.
 */
#include "Game/Minigames/TableSort/Views/HiddenBoardItemView.h"

#include "Game/Minigames/TableSort/Audio/TableSortAudioPresenter.h"
#include "Game/Minigames/TableSort/Views/MuffinItemView.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tablesort {

void HiddenBoardItemView::Init(const Prefab<MuffinItemView>& itemTemplate, const ItemDataDto& kind, Vector2Int position) {
    SetPosition(position);
    // Without a spawn container the muffin is parented to the box's own object, so it still
    // travels with the box.
    engine::GameObject* parent = _spawnContainer.Get() ? _spawnContainer.Get() : &GetGameObject();
    engine::GameObject* object = GetGameObject().GetEngine().Templates().Instantiate(itemTemplate.Key, parent);
    _item = object ? object->GetComponent<MuffinItemView>() : nullptr;
    if (MuffinItemView* item = _item.Get()) {
        item->GetTransform().SetLocalPosition({0, 0, 0});
        item->Init(kind, position);
        // The box takes over the muffin's match colours, so whoever asks the box for them gets
        // those of the kind inside. The muffin's Init has to run first, because it sets them.
        SetItemMatchParticlesColors(item->ItemMatchParticlesColors());
        SetItemMatchTrayColor(item->ItemMatchTrayColor());
        // A tap on the muffin counts only once it shows, and is the box's.
        _itemClicks = item->OnTapped().Connect([this](Vector2Int, TableSortItemViewBase*) {
            if (ShowsItem()) HandleClick();
        });
    }
    MakeActive(false);
}

bool HiddenBoardItemView::ShowsItem() const {
    const MuffinItemView* item = _item.Get();
    return item && item->GetGameObject().ActiveSelf();
}

void HiddenBoardItemView::ShowItem(bool show) {
    if (MuffinItemView* item = _item.Get()) item->GetGameObject().SetActive(show);
}

// The muffin needs the service as well, since it plays its own haptics for a selected or refused
// tap.
void HiddenBoardItemView::SetServices(IHapticsService& hapticsService) {
    TableSortItemViewBase::SetServices(hapticsService);
    if (MuffinItemView* item = _item.Get()) item->SetServices(hapticsService);
}

void HiddenBoardItemView::SetAudioPresenter() {
    _tableSortAudioPresenter = ServiceLocatorExtensions::TryGetService<TableSortAudioPresenter>(*this);
}

void HiddenBoardItemView::OnPlaced() {
    // The muffin derives its automation id from its own position and pooled flag, so both are
    // copied from the box.
    if (MuffinItemView* item = _item.Get()) {
        item->SetPosition(Position());
        item->MarkPooled(IsPooled());
    }
}

void HiddenBoardItemView::SetInteractable(bool interactable) {
    TableSortItemViewBase::SetInteractable(interactable);
    if (MuffinItemView* item = _item.Get()) item->SetInteractable(interactable);
}

void HiddenBoardItemView::MakeActive(bool active) {
    // Read before the base call, so that the switch from inactive to active can be told from a
    // repeated call with true.
    const bool wasActive = _active;
    TableSortItemViewBase::MakeActive(active);
    if (!active) {
        // A pending opening must be stopped here, or its callback would show the muffin in a box
        // that has been made inactive again.
        _open.Kill();
        ShowItem(false);
        return;
    }
    // A second activation leaves a running or finished opening alone and does not replay the
    // burst.
    if (wasActive) return;
    _lastTrigger = ExplodeTrigger;
    engine::Sequence open = engine::Tweens::Sequence();
    // The swelling lasts as long as the delay, and a plain interval replaces it when there is no
    // sprite, so the muffin appears after the same time either way.
    if (engine::SpriteRenderer* box = _mainSprite.Get())
        open.Append(engine::Tweens::ScaleLocal(box->GetTransform(), 1.25f, _itemAppearDelay).SetEase(engine::Ease::InBack));
    else
        open.AppendInterval(_itemAppearDelay);
    open.AppendCallback([this] {
        if (_tableSortAudioPresenter) _tableSortAudioPresenter->PlayBoxExplosionSfx();
        if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemExplode);
        if (engine::SpriteRenderer* box = _mainSprite.Get()) box->GetGameObject().SetActive(false);
        // The object is switched on before the muffin is made active and grows in, and from this
        // point ShowsItem is true and taps count.
        ShowItem(true);
        if (MuffinItemView* item = _item.Get()) {
            item->MakeActive(true);
            item->PlayAppear();
        }
    });
    open.SetLink(GetGameObject());
    _open = open;
}

void HiddenBoardItemView::ConfigureLayerOrder(int index) {
    LayeredView::ConfigureLayerOrder(index);
    if (MuffinItemView* item = _item.Get()) item->ConfigureLayerOrder(index);
}

void HiddenBoardItemView::ProceedInteraction(InteractionState state) {
    if (MuffinItemView* item = _item.Get()) item->ProceedInteraction(state);
}
void HiddenBoardItemView::PlayTrayAnimation(TrayAnimationType type) {
    if (MuffinItemView* item = _item.Get()) item->PlayTrayAnimation(type);
}
void HiddenBoardItemView::PlayTraySlide() {
    if (MuffinItemView* item = _item.Get()) item->PlayTraySlide();
}
// Unlike the other forwards this one also asks whether the muffin shows, so a closed box does not
// react to a neighbour passing.
void HiddenBoardItemView::AnimateOnPassingBy() {
    if (MuffinItemView* item = _item.Get(); item && ShowsItem()) item->AnimateOnPassingBy();
}
void HiddenBoardItemView::WrongClick(bool hasLeft, bool hasRight) {
    if (MuffinItemView* item = _item.Get()) item->WrongClick(hasLeft, hasRight);
}
void HiddenBoardItemView::StartIdleVariation(int option, float speed) {
    if (MuffinItemView* item = _item.Get()) item->StartIdleVariation(option, speed);
}
void HiddenBoardItemView::StopIdleVariation() {
    if (MuffinItemView* item = _item.Get()) item->StopIdleVariation();
}
// The opening is killed and the tap handler, which captures this box, is disconnected before the
// muffin is wound down, so neither can call back into the box afterwards.
void HiddenBoardItemView::DeInit() {
    _open.Kill();
    _itemClicks.Disconnect();
    if (MuffinItemView* item = _item.Get()) item->DeInit();
}

}  // namespace parlor::tablesort
