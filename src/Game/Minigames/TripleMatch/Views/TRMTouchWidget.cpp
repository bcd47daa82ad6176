/*
 * Turns pointer input into one selected item at a time and, on release, into a request to collect
 * it. ProceedInput casts into the field, and a hit on another item goes through Deselect and then
 * SelectedItem, which asks the tutorial, highlights the item and stores it. ProceedInputFinished
 * hands the stored item to the collector, while a reset or blocked input just drops it. The
 * selection is a pair, an item pointer and a reference to its object, set and cleared together.
 */
#include "Game/Minigames/TripleMatch/Views/TRMTouchWidget.h"

#include <cmath>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TripleMatch/Models/GameItemModel.h"
#include "Game/Minigames/TripleMatch/Views/ITRMFieldItem.h"
#include "Game/Minigames/TripleMatch/Views/ITRMItemCaster.h"
#include "Game/Minigames/TripleMatch/Views/ITRMItemCollector.h"
#include "Game/Minigames/TripleMatch/Views/ITRMTouchTutorial.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldCamera.h"
#include "Game/Minigames/TripleMatch/Views/TRMSfxWidget.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace parlor::triplematch {

void TRMTouchWidget::Setup(ITRMItemCollector* gameWidget, TRMSfxWidget* sfxWidget, ILevelModel* levelModel) {
    auto params = std::make_shared<TRMTouchWidgetParam>();
    params->GameWidget = gameWidget;
    params->SfxWidget = sfxWidget;
    params->LevelModel = levelModel;
    SetParams(std::move(params));
}

void TRMTouchWidget::Init(ContextBase& context) {
    TouchWidgetBase::Init(context);
    _hapticsService = context.TryGetService<IHapticsService>();
    _tutorialWidget = context.TryGetService<ITRMTouchTutorial>();
    _camera = context.TryGetService<TRMFieldCamera>();
    _caster = context.TryGetService<ITRMItemCaster>();
}

void TRMTouchWidget::OnReset() { Deselect(); }

// The item pointer is a plain one and would dangle once its object is destroyed, so the object
// reference decides whether it may be used. Go through this method instead of reading the pointer.
ITRMFieldItem* TRMTouchWidget::CurrentItem() const { return _currentObject ? _currentRaycastItem : nullptr; }

ITRMFieldItem* TRMTouchWidget::ItemOn(engine::GameObject* hit) {
    // The object hit may be a child of the item, so the search climbs through the parents to the
    // first component that is a field item.
    for (engine::GameObject* object = hit; object; object = object->GetTransform().Parent() ? &object->GetTransform().Parent()->GetGameObject() : nullptr)
        for (engine::Component* component : object->GetComponents<engine::Component>())
            if (auto* item = dynamic_cast<ITRMFieldItem*>(component)) return item;
    return nullptr;
}

void TRMTouchWidget::Deselect() {
    if (ITRMFieldItem* item = CurrentItem()) item->ProceedSelected(false);
    _currentRaycastItem = nullptr;
    _currentObject = {};
}

ITRMFieldItem* TRMTouchWidget::ItemUnder(engine::Vector2 screenPoint) const {
    if (!_camera || !_caster) return nullptr;
    const engine::Vector2 screen = Camera ? Camera->ScreenSize() : engine::Vector2{1080, 1920};
    return ItemOn(_caster->Raycast(_camera->ScreenPointToRay(screenPoint, screen), _camera->farClipPlane, selectableLayerMask));
}

void TRMTouchWidget::ProceedInput(int /*touchCount*/) {
    if (!_camera || !_caster) return;
    const engine::Vector2 screen = Camera ? Camera->ScreenSize() : engine::Vector2{1080, 1920};
    const TRMFieldCamera::Ray ray = _camera->ScreenPointToRay(GetMainPointerScreenPosition(), screen);
    ITRMFieldItem* current = CurrentItem();

    if (ITRMFieldItem* hit = ItemUnder(GetMainPointerScreenPosition())) {
        // Staying on the same item ends here, so the haptic and the sound do not repeat while the
        // finger rests.
        if (hit == current) return;
        Deselect();
        // If the tutorial refuses the new item, nothing stays selected, as the old one is already
        // dropped.
        SelectedItem(*hit);
        return;
    }
    if (current) {
        // Where the finger points on the plane through the item facing the camera.
        const engine::Vector3 normal = _camera->Forward();
        const float along = TRMFieldCamera::Dot(ray.direction, normal);
        // A ray nearly parallel to the plane would divide by almost zero, so the selection is
        // kept. Otherwise, with the camera at the origin looking along z, an item at z 10 and a
        // direction of (0.6, 0, 0.8), the distance is 10 / 0.8 = 12.5 and the point (7.5, 0, 10).
        if (std::abs(along) < 1e-6f) return;
        const float distance = TRMFieldCamera::Dot(current->ItemObject().GetTransform().Position() - ray.origin, normal) / along;
        if (distance < 0) return;
        const engine::Vector3 point = ray.At(distance);
        if ((current->ClosestSelectionPoint(point) - point).Length() > deselectWorldDistance) Deselect();
        return;
    }
    // Reached with nothing selected, so the wide sphere can start a selection but not take it from
    // a current item.
    if (ITRMFieldItem* near = ItemOn(_caster->SphereCast(ray, missSelectWorldDistance, _camera->farClipPlane, selectableLayerMask)))
        SelectedItem(*near);
}

void TRMTouchWidget::SelectedItem(ITRMFieldItem& item) {
    // Callers drop the old selection first; this method overwrites the stored pair without
    // switching the old highlight off.
    const std::shared_ptr<GameItemModel>& model = item.ItemModel();
    if (!model) return;
    if (_tutorialWidget && !_tutorialWidget->IsClickAllowed({static_cast<int>(model->ItemType), 0, 0})) {
        _tutorialWidget->ClickRefused();
        return;
    }
    item.ProceedSelected(true);
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::TRM_GameItemSelected);
    if (TRMSfxWidget* sfx = Params() ? Params()->SfxWidget : nullptr) sfx->PlaySelectItemToTray();
    _currentRaycastItem = &item;
    _currentObject = &item.ItemObject();
}

void TRMTouchWidget::ProceedInputFinished() {
    ITRMFieldItem* item = CurrentItem();
    if (!item) return;
    item->ProceedSelected(false);
    if (ITRMItemCollector* game = Params() ? Params()->GameWidget : nullptr) game->TryCollectItem(*item);
    if (_tutorialWidget) _tutorialWidget->FinishStep();
    // Cleared directly, because Deselect would switch the highlight off a second time.
    _currentRaycastItem = nullptr;
    _currentObject = {};
}

void TRMTouchWidget::ProceedInputBlocked() {
    TouchWidgetBase::ProceedInputBlocked();
    Deselect();
}

}  // namespace parlor::triplematch
