#include "Ui/PopUps/Framework/FrameworkPopupTemplates.h"

#include "Ui/PopUps/Framework/Debug/AdPlayingDebugPopup.h"
#include "Ui/PopUps/Framework/HelpPopup.h"
#include "Ui/PopUps/Framework/MasteryUpgradePopup.h"
#include "Ui/PopUps/Framework/ShopResultPopup.h"
#include "Ui/PopUps/Framework/StartMinigamePopup.h"
#include "Ui/PopUps/Framework/WinMinigamePopup.h"

namespace parlor {

void FrameworkPopupTemplates::Register(engine::TemplateRegistry& templates) {
    StartMinigamePopup::RegisterTemplate(templates);
    MasteryUpgradePopup::RegisterTemplate(templates);
    HelpPopup::RegisterTemplates(templates);
    ShopResultPopup::RegisterTemplate(templates);
    AdPlayingDebugPopup::RegisterTemplate(templates);
    WinMinigamePopup::RegisterTemplate(templates);
}

}  // namespace parlor
