/*
 * Builds the lose popup in code and fills it for one use. The registered template creates the
 * panel, title, heart picture and two buttons, and ties each button to a click signal of the view.
 * ResolveServices then looks up the config and the audio, Configure writes the texts, and the show
 * hook plays the sound. ResolveServices has to come before Configure, or the title falls back to
 * the built-in text even where a config exists.
 */
#include "Ui/PopUps/LevelLosePopUpView.h"

#include <utility>

#include "Contexts/ContextBase.h"
#include "Services/AudioService/MetaWrqGameScreenAudioService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Services/UiManagerService/WindowAnimationType.h"
#include "Ui/LosePopUpConfig.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Screens/CustomAnimations/LevelLosePopUpAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void LevelLosePopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon& common = UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<LevelLosePopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {900, 900});
        // The panel drops in from above to the centre while the backdrop darkens; its buttons
        // come with it.
        auto* animation = root.AddComponent<LevelLosePopUpAnimations>();
        animation->SetEndPosOy(0);
        // The image is the root's own and the moving part is the panel, so the backdrop can darken
        // in place while the panel travels.
        animation->SetViews(root.GetComponent<engine::RectTransform>(), panel.GetComponent<engine::RectTransform>(), nullptr,
                            root.GetComponent<engine::Image>());
        common.Animator()->SetCustomAnimator(animation);
        // The divisor is a float on purpose: 10 / 60.0f is about 0.167, while 10 / 60 in integers
        // would be 0.
        common.SetShowAnimation(WindowAnimationType::Custom, 10 / 60.0f);
        view->_title = PopUpLayout::Label(panel, "Title", 96, 280);
        view->_title->SetBold(true);
        PopUpLayout::Picture(panel, "BrokenHeart", "heart", {0, 40}, {220, 220}, PopUpLayout::BrokenHeart);
        const std::string id = ScreenIds::LevelLosePopUp;
        // The label starts empty because Configure writes it; the home button's label is fixed
        // here.
        view->_nextBtn = PopUpLayout::Button(panel, "TryAgain", id + ".Primary", "", {200, -300}, PopUpLayout::Confirm);
        view->_homeBtn = PopUpLayout::Button(panel, "Home", id + ".Secondary", "Home", {-200, -300}, PopUpLayout::Decline);
        view->AddButtonEvent(view->_nextBtn.Get(), view->OnBtnClicked);
        view->AddButtonEvent(view->_homeBtn.Get(), view->OnHomeBtnClicked);
    });
}

void LevelLosePopUpView::ResolveServices(ContextBase& context) {
    ButtonEventsPopUpView::ResolveServices(context);
    // Either lookup may give null, and the later uses test for it: without audio the popup opens
    // silently.
    _metaWrqGameScreenAudioService = context.TryGetService<MetaWrqGameScreenAudioService>();
    if (auto* configs = context.TryGetService<ConfigService>()) _config = configs->GetConfigSingleton<LosePopUpConfig>();
}

void LevelLosePopUpView::Configure(MiniGameType minigame, const std::string& btnText, bool isLevelQuit) {
    if (engine::Text* title = _title.Get())
        // Without the config asset the titles stay the shipped defaults.
        title->SetText(_config ? (isLevelQuit ? _config->LevelQuitText() : _config->GetTextForMiniGame(minigame))
                               : (isLevelQuit ? LosePopUpConfig::ShippedLevelQuitText : LosePopUpConfig::ShippedDefaultText));
    // A button that has no text part is left as it is.
    if (UiButton* next = _nextBtn.Get(); next && next->Text()) next->Text()->SetText(btnText);
}

void LevelLosePopUpView::Subscribe() {
    ButtonEventsPopUpView::Subscribe();
    // Raised last because a listener may act at once, as the presenter does with its second try at
    // a restart, and must find the buttons already bound.
    RaiseFocused();
}

void LevelLosePopUpView::OnShowStart() {
    ButtonEventsPopUpView::OnShowStart();
    if (_metaWrqGameScreenAudioService) _metaWrqGameScreenAudioService->PlayLevelLoseSfx();
}

}  // namespace parlor
