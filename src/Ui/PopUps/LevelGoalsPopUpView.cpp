/*
 * Builds the goal popup and drives its button and sounds. The template wires a custom slide
 * animation into the screen's animator; Configure sets the texts and whether the popup can be
 * skipped. The show hook then plays the sound and, if skippable, starts listening at once.
 * Configure therefore has to run before the show starts.
 */
#include "Ui/PopUps/LevelGoalsPopUpView.h"

#include "Contexts/ContextBase.h"
#include "Services/AudioService/MetaWrqGameScreenAudioService.h"
#include "Services/UiManagerService/ScreenAnimator.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Services/UiManagerService/WindowAnimationType.h"
#include "Ui/PopUps/LevelFlowPopUpView.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Screens/CustomAnimations/LevelGoalsPopUpAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace parlor {

void LevelGoalsPopUpView::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        UiScreenCommon& common = UiScreenCommon::AddTo(root);
        auto* view = root.AddComponent<LevelGoalsPopUpView>();
        engine::GameObject& panel = PopUpLayout::Panel(root, {960, 560});
        view->_title = PopUpLayout::Label(panel, "Title", 88, 150);
        view->_title->SetText("Goal");
        view->_title->SetBold(true);
        view->_desc = PopUpLayout::Label(panel, "Description", 56, 10);
        view->_button = PopUpLayout::Button(panel, "Skip", LevelFlowPopUpView::PrimaryButtonId(ScreenIds::LevelGoalsPopUp), "Go!", {0, -170},
                                            PopUpLayout::Confirm, {320, 130});
        // Skippable only once configured with a goal.
        view->_button->SetDisabled(true);
        // The popup slides in with its backdrop and out below; the hold is part of the show.
        auto* animation = root.AddComponent<LevelGoalsPopUpAnimation>();
        animation->SetViews(panel.GetComponent<engine::RectTransform>(), nullptr, root.GetComponent<engine::Image>());
        // The animator needs the custom animation that the two Custom settings below refer to;
        // both directions use the same length, SlideFrames.
        common.Animator()->SetCustomAnimator(animation);
        common.SetShowAnimation(WindowAnimationType::Custom, SlideFrames);
        common.SetHideAnimation(WindowAnimationType::Custom, SlideFrames);
    });
}

void LevelGoalsPopUpView::ResolveServices(ContextBase& context) {
    UiScreen::ResolveServices(context);
    // The audio service is optional, and both hooks below check it for null.
    _audio = context.TryGetService<MetaWrqGameScreenAudioService>();
}

void LevelGoalsPopUpView::Configure(const std::string& title, const std::string& description, bool isSkippable) {
    if (engine::Text* text = _title.Get()) text->SetText(title);
    if (engine::Text* text = _desc.Get()) text->SetText(description);
    // The button's state and _isSkippable change together: the button refuses taps and OnShowStart
    // skips the early subscription when the flag is false.
    if (UiButton* button = _button.Get()) button->SetDisabled(!isSkippable);
    _isSkippable = isSkippable;
}

void LevelGoalsPopUpView::Subscribe() {
    // Dropping the old listener first keeps one registration when Subscribe runs more than once,
    // as it can after the early call in OnShowStart. Without it, the older id would be overwritten
    // and could no longer be removed, and one tap would emit twice.
    Unsubscribe();
    if (UiButton* button = _button.Get()) _buttonListener = button->Subscribe([this] { OnButtonClicked.Emit(); });
}

void LevelGoalsPopUpView::Unsubscribe() {
    if (UiButton* button = _button.Get(); button && _buttonListener != 0) button->Unsubscribe(_buttonListener);
    // Zero marks no listener, so calling this again, or before any Subscribe, does nothing to the
    // button.
    _buttonListener = 0;
    UiScreen::Unsubscribe();
}

void LevelGoalsPopUpView::OnShowStart() {
    UiScreen::OnShowStart();
    if (_audio) _audio->PlayGoalSwipeInSfx();
    if (_isSkippable) Subscribe();
}

void LevelGoalsPopUpView::OnHideStart() {
    if (_audio) _audio->PlayGoalSwipeOutSfx();
}

}  // namespace parlor
