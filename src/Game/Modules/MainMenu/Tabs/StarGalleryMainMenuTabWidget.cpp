#include "Game/Modules/MainMenu/Tabs/StarGalleryMainMenuTabWidget.h"

#include <exception>
#include <memory>
#include <string>

#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/HelpPopupReference.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

namespace {

engine::Task<void> OpenHelp() {
    try {
        engine::Task<HelpPopupReference::Handle> open = PopupConstants::StarGalleryHelpPopup.LoadAndOpen();
        co_await open;
    } catch (const std::exception& error) {
        ELog::LogError(std::string("[StarGalleryMainMenuTabWidget] The help popup failed: ") + error.what());
    }
}

}  // namespace

void StarGalleryMainMenuTabWidget::SetHelpButton(UiButton* helpButton) { _helpButton = helpButton; }

void StarGalleryMainMenuTabWidget::Init(ContextBase&) {
    if (UiButton* help = _helpButton.Get()) SubscribeButton(*help, [this] { OnHelpButtonClicked(); });
}

void StarGalleryMainMenuTabWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

void StarGalleryMainMenuTabWidget::OnHelpButtonClicked() { OpenHelp().Forget(); }

}  // namespace parlor
