/*
 * Connects the template's help button to the star gallery help popup. Init subscribes the click,
 * and each click starts the popup's load and moves on without waiting for it.
 */
#include "Game/Modules/MainMenu/Tabs/StarGalleryMainMenuTabWidget.h"

#include <memory>

#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/FrameworkPopupOpening.h"
#include "Ui/PopUps/Framework/HelpPopupReference.h"
#include "Ui/PopUps/Framework/PopupConstants.h"

namespace parlor {

void StarGalleryMainMenuTabWidget::SetHelpButton(UiButton* helpButton) { _helpButton = helpButton; }

void StarGalleryMainMenuTabWidget::Init(ContextBase&) {
    // The button is read only here, so it must be set before Init runs; without one, nothing is
    // subscribed.
    if (UiButton* help = _helpButton.Get()) SubscribeButton(*help, [this] { OnHelpButtonClicked(); });
}

void StarGalleryMainMenuTabWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void StarGalleryMainMenuTabWidget::OnHelpButtonClicked() {
    FrameworkPopupOpening::OpenLogged(PopupConstants::StarGalleryHelpPopup.LoadAndOpen(),
                                      "[StarGalleryMainMenuTabWidget] The help popup failed: ")
        .Forget();
}

}  // namespace parlor
