#include "Game/Minigames/TableSort/Views/HiddenBoardItemView.h"

#include "Game/Minigames/TableSort/Audio/TableSortAudioPresenter.h"
#include "Game/Minigames/TableSort/Views/MuffinItemView.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tablesort {

void HiddenBoardItemView::Init(const Prefab<MuffinItemView>& itemTemplate, const ItemDataDto& kind, Vector2Int position) {
    TableSortItemViewBase::SetPosition(position);
    engine::GameObject* parent = _spawnContainer.Get() ? _spawnContainer.Get() : &GetGameObject();
    engine::GameObject* object = GetGameObject().GetEngine().Templates().Instantiate(itemTemplate.Key, parent);
    _item = object ? object->GetComponent<MuffinItemView>() : nullptr;
    if (MuffinItemView* item = _item.Get()) {
        item->GetTransform().SetLocalPosition({0, 0, 0});
        item->Init(kind, position);
        _itemClicks = item->OnClicked().Connect([this](Vector2Int, TableSortItemViewBase*) {
            if (ShowsItem() && _interactable) _onClicked.Emit(_position, this);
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

void HiddenBoardItemView::SetServices(IHapticsService& hapticsService) {
    GameItemViewBase::SetServices(hapticsService);
    if (MuffinItemView* item = _item.Get()) item->SetServices(hapticsService);
}

void HiddenBoardItemView::SetAudio(TableSortAudioPresenter* audio) {
    _tableSortAudioPresenter = audio;
    if (MuffinItemView* item = _item.Get()) item->SetAudio(audio);
}

void HiddenBoardItemView::SetPosition(Vector2Int position) {
    TableSortItemViewBase::SetPosition(position);
    if (MuffinItemView* item = _item.Get()) item->SetPosition(position);
}

void HiddenBoardItemView::SetPooled(bool pooled) {
    TableSortItemViewBase::SetPooled(pooled);
    if (MuffinItemView* item = _item.Get()) item->SetPooled(pooled);
}

void HiddenBoardItemView::SetInteractable(bool interactable) {
    TableSortItemViewBase::SetInteractable(interactable);
    if (MuffinItemView* item = _item.Get()) item->SetInteractable(interactable);
}

void HiddenBoardItemView::MakeActive(bool active) {
    const bool wasActive = _active;
    TableSortItemViewBase::MakeActive(active);
    if (!active) {
        _open.Kill();
        ShowItem(false);
        return;
    }
    if (wasActive) return;
    _lastTrigger = ExplodeTrigger;
    engine::Sequence open = engine::Tweens::Sequence();
    if (engine::SpriteRenderer* box = _mainSprite.Get())
        open.Append(engine::Tweens::ScaleLocal(box->GetTransform(), 1.25f, _itemAppearDelay).SetEase(engine::Ease::InBack));
    else
        open.AppendInterval(_itemAppearDelay);
    open.AppendCallback([this] {
        if (_tableSortAudioPresenter) _tableSortAudioPresenter->PlayBoxExplosionSfx();
        if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemExplode);
        if (engine::SpriteRenderer* box = _mainSprite.Get()) box->GetGameObject().SetActive(false);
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
void HiddenBoardItemView::PlayMerge(TrayAnimationType type) {
    if (MuffinItemView* item = _item.Get()) item->PlayMerge(type);
}
void HiddenBoardItemView::PlaySlide() {
    if (MuffinItemView* item = _item.Get()) item->PlaySlide();
}
void HiddenBoardItemView::PlayPassingBy() {
    if (MuffinItemView* item = _item.Get(); item && ShowsItem()) item->PlayPassingBy();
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
std::vector<engine::Color> HiddenBoardItemView::ParticleColors() const {
    const MuffinItemView* item = _item.Get();
    return item ? item->ParticleColors() : std::vector<engine::Color>{};
}
engine::Color HiddenBoardItemView::TrayGlowColor() const {
    const MuffinItemView* item = _item.Get();
    return item ? item->TrayGlowColor() : engine::Color::White();
}

void HiddenBoardItemView::DeInit() {
    _open.Kill();
    _itemClicks.Disconnect();
    if (MuffinItemView* item = _item.Get()) item->DeInit();
}

}  // namespace parlor::tablesort
