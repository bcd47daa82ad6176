/*
 * Registers the popups around the end of a level in two steps. RegisterTemplates gives the
 * template registry a builder for each popup, and RegisterScreens maps each screen id to the key
 * of such a template. The two lists have to stay in step: a popup added to one needs its entry in
 * the other before it can be opened by id.
 */
#include "Ui/PopUps/LevelEndPopUps.h"

#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/InfiniteLivesGiftPopUpView.h"
#include "Ui/PopUps/LevelLosePopUpView.h"
#include "Ui/PopUps/LevelQuitPopUpView.h"
#include "Ui/PopUps/LevelWinPopUpTemplates.h"
#include "Ui/PopUps/LevelWinPopUpView.h"
#include "Ui/PopUps/LivesBuyPopUpView.h"
#include "Ui/PopUps/PlayOnAreYouSurePopUpView.h"
#include "Ui/PopUps/PlayOnPopUpView.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

void LevelEndPopUps::RegisterTemplates(engine::TemplateRegistry& templates, const std::vector<MiniGamePopUpContent>& contents) {
    // Joins the play-on contents of the mini-games into one list, in the order of contents. Two
    // games with 2 and 3 entries give 5, and an empty input gives an empty list.
    std::vector<PlayOnContentData> playOn;
    for (const MiniGamePopUpContent& content : contents)
        playOn.insert(playOn.end(), content.PlayOnContents.begin(), content.PlayOnContents.end());
    // The list is handed over by move and must not be read after this.
    PlayOnPopUpView::RegisterTemplate(templates, std::move(playOn));
    PlayOnAreYouSurePopUpView::RegisterTemplate(templates);
    LevelLosePopUpView::RegisterTemplate(templates);
    LevelQuitPopUpView::RegisterTemplate(templates);
    LevelWinPopUpTemplates::Register(templates);
    LivesBuyPopUpView::RegisterTemplate(templates);
    InfiniteLivesGiftPopUpView::RegisterTemplate(templates);
}

void LevelEndPopUps::RegisterScreens(IUiManagerService& screens) {
    screens.RegisterWindowPrefab(ScreenIds::PlayOnPopUp, PlayOnPopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::PlayOnAreYouSurePopUp, PlayOnAreYouSurePopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::LevelLosePopUp, LevelLosePopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::LevelQuitPopUp, LevelQuitPopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::LevelWinPopUp, LevelWinPopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::LivesCenterPopUp, LivesBuyPopUpView::TemplateKey);
    screens.RegisterWindowPrefab(ScreenIds::LivesGiftPopUp, InfiniteLivesGiftPopUpView::TemplateKey);
}

}  // namespace parlor
