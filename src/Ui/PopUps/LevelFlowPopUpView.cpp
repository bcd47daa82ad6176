/*
 * One view class serves several simple popups that differ only in screen id and wording. The
 * registered lambdas call Build with those texts, and Build stores the parts the other methods
 * use. Subscribe and Unsubscribe then turn button taps into the view's two signals.
 */
#include "Ui/PopUps/LevelFlowPopUpView.h"

#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Text.h"

namespace parlor {

void LevelFlowPopUpView::RegisterTemplates(engine::TemplateRegistry& templates) {
    templates.Register(PlayOnTemplateKey, [](engine::GameObject& root) {
        Build(root, ScreenIds::PlayOnPopUp, "Play On!", "Play on", "No thanks");
    });
    templates.Register(PlayOnAreYouSureTemplateKey, [](engine::GameObject& root) {
        Build(root, ScreenIds::PlayOnAreYouSurePopUp, "Are you sure?", "Play on", "Give up");
    });
}

// The screen id is stored per instance because the class is shared; it also prefixes both button
// ids, so two popups of this class don't share automation ids.
void LevelFlowPopUpView::Build(engine::GameObject& root, const char* screenId, const char* title, const char* primary,
                               const char* secondary) {
    UiScreenCommon::AddTo(root);
    auto* view = root.AddComponent<LevelFlowPopUpView>();
    view->_screenId = screenId;
    engine::GameObject& panel = PopUpLayout::Panel(root, {900, 900});
    PopUpLayout::Label(panel, "Title", 88, 300)->SetText(title);
    view->_messageText = PopUpLayout::Label(panel, "Message", 52, 60);
    view->_primary = PopUpLayout::Button(panel, "Primary", PrimaryButtonId(screenId), primary, {200, -320}, PopUpLayout::Confirm);
    view->_secondary =
        PopUpLayout::Button(panel, "Secondary", SecondaryButtonId(screenId), secondary, {-200, -320}, PopUpLayout::Decline);
}

// The message is kept even when the text object is gone, so Message() still returns the last one
// set.
void LevelFlowPopUpView::SetMessage(const std::string& message) {
    _message = message;
    if (engine::Text* text = _messageText.Get()) text->SetText(message);
}

// A listener id of 0 means not subscribed. The check makes a repeated call harmless: one tap still
// emits one signal.
void LevelFlowPopUpView::Subscribe() {
    if (UiButton* button = _primary.Get(); button && _primaryListener == 0)
        _primaryListener = button->Subscribe([this] { OnPrimaryClicked.Emit(); });
    if (UiButton* button = _secondary.Get(); button && _secondaryListener == 0)
        _secondaryListener = button->Subscribe([this] { OnSecondaryClicked.Emit(); });
}

void LevelFlowPopUpView::Unsubscribe() {
    if (UiButton* button = _primary.Get(); button && _primaryListener != 0) button->Unsubscribe(_primaryListener);
    if (UiButton* button = _secondary.Get(); button && _secondaryListener != 0) button->Unsubscribe(_secondaryListener);
    // Cleared even if a button no longer exists, so a later Subscribe can register again.
    _primaryListener = _secondaryListener = 0;
    UiScreen::Unsubscribe();
}

}  // namespace parlor
