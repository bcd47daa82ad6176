/*
 * Registers the framework popups' templates in one call, by passing the registry on to each popup
 * class. The classes build their own templates, so a popup added to this group needs a line here
 * to be registered with the rest.
 */
#include "Ui/PopUps/Framework/FrameworkPopupTemplates.h"

#include "Ui/PopUps/Framework/Ads/StandInAdPopup.h"
#include "Ui/PopUps/Framework/Debug/AdPlayingDebugPopup.h"
#include "Ui/PopUps/Framework/HelpPopup.h"
#include "Ui/PopUps/Framework/MasteryUpgradePopup.h"
#include "Ui/PopUps/Framework/Profile/ChangeNamePopup.h"
#include "Ui/PopUps/Framework/Profile/EditProfilePopup.h"
#include "Ui/PopUps/Framework/Profile/PlayerProfilePopup.h"
#include "Ui/PopUps/Framework/ShopResultPopup.h"
#include "Ui/PopUps/Framework/StartMinigamePopup.h"
#include "Ui/PopUps/Framework/WinMinigamePopup.h"

namespace parlor {

void FrameworkPopupTemplates::Register(engine::TemplateRegistry& templates) {
    StartMinigamePopup::RegisterTemplate(templates);
    MasteryUpgradePopup::RegisterTemplate(templates);
    // Plural because the one HelpPopup class serves several help pages, with a template registered
    // for each.
    HelpPopup::RegisterTemplates(templates);
    ShopResultPopup::RegisterTemplate(templates);
    AdPlayingDebugPopup::RegisterTemplate(templates);
    StandInAdPopup::RegisterTemplate(templates);
    PlayerProfilePopup::RegisterTemplate(templates);
    EditProfilePopup::RegisterTemplate(templates);
    ChangeNamePopup::RegisterTemplate(templates);
    WinMinigamePopup::RegisterTemplate(templates);
}

}  // namespace parlor
