/*
 * Shows one avatar's state from the parameter block that Setup publishes, and passes button clicks
 * on with the cell itself as the argument. OnParamsChanged drives the ring, the check, the lock
 * and the button from the flags, while Prepare queues the loading of the picture. Init takes the
 * button subscription and Dispose gives it back.
 */
#include "Ui/Components/PlayerProfile/AvatarCellWidget.h"

#include <memory>

#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace parlor {

void AvatarCellWidget::Setup(const ResourceConfig* avatar, bool owned, bool selected, bool saved) {
    SetParams(std::make_shared<Param>(Param{avatar, owned, selected, saved}));
}

void AvatarCellWidget::Init(ContextBase&) {
    if (UiButton* button = _views.Button.Get()) _buttonListener = button->Subscribe([this] { _clicked.Emit(*this); });
}

void AvatarCellWidget::Dispose() {
    VTWidget::Dispose();
    // A listener id of -1 means none is held, so a cell without a button, or a second Dispose,
    // unsubscribes nothing.
    if (UiButton* button = _views.Button.Get(); button && _buttonListener >= 0) button->Unsubscribe(_buttonListener);
    _buttonListener = -1;
}

void AvatarCellWidget::OnParamsChanged() {
    const std::shared_ptr<Param>& params = Params();
    if (!params) return;
    if (engine::GameObject* ring = _views.SelectionRing.Get()) ring->SetActive(params->Selected);
    if (engine::GameObject* check = _views.SavedCheck.Get()) check->SetActive(params->Saved);
    if (engine::GameObject* lock = _views.LockedOverlay.Get()) lock->SetActive(!params->Owned);
    // Owned drives the lock and the button together, so a locked cell is also a disabled one.
    if (UiButton* button = _views.Button.Get()) button->SetDisabled(!params->Owned);
    // Cells share one template: each answers to its avatar's id as well.
    if (auto* id = GetGameObject().GetComponent<AutomatedInteractionId>())
        id->SetRuntimeSubId(params->Avatar ? params->Avatar->ToStringId() : "");
}

engine::Task<void> AvatarCellWidget::Prepare() {
    if (const std::shared_ptr<Param>& params = Params(); params && params->Avatar)
        AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(params->Avatar->IconRef, _views.Icon));
    return VTWidget::Prepare();
}

}  // namespace parlor
