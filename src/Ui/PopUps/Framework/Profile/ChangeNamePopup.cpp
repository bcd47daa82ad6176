/*
 * Builds the name popup and guards what leaves it. Each edit passes through the name rules, which
 * set the message and enable or disable the continue button; continue checks the text once more
 * before handing the cleaned name to the opener's callback. Continue and close share one closing
 * flag, so whichever is tapped first wins. The text listener is connected in Init and cut when the
 * view is destroyed.
 */
#include "Ui/PopUps/Framework/Profile/ChangeNamePopup.h"

#include "Game/Modules/PlayerProfile/PlayerNameRules.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace parlor {

void ChangeNamePopup::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(PopupConstants::ChangeNamePopupAsset, [](engine::GameObject& root) {
        FrameworkPopupLayout::AddRoot(root);
        auto* popup = root.AddComponent<ChangeNamePopup>();
        Views views;
        // The backdrop takes the taps that miss the panel, so they don't reach what lies beneath;
        // it has no button, so they don't close the popup either.
        FrameworkPopupLayout::Backdrop(root, "Background", "white", {0, 0, 0, 0.6f})->SetRaycastTarget(true);
        engine::GameObject& panel = *PopUpLayout::Box(root, "Panel", {0, 100}, {900, 760});
        FrameworkPopupLayout::Frame(panel, {900, 760});
        engine::Text* title = PopUpLayout::Label(panel, "Title", 72, 270);
        title->SetText("Change name");
        title->SetBold(true);

        engine::GameObject* field = PopUpLayout::Box(panel, "Input", {0, 80}, {760, 140});
        auto* fieldBack = field->AddComponent<engine::Image>();
        fieldBack->SetSprite("rounded_rect");
        fieldBack->SetType(engine::ImageMode::Sliced);
        fieldBack->SetColor(engine::Color::White());
        auto* input = field->AddComponent<engine::InputField>();
        input->SetTargetGraphic(fieldBack);
        field->AddComponent<AutomatedInteractionId>(InputId);
        engine::Text* value = PopUpLayout::Label(*field, "Text", 56, 0, 700);
        // The value and placeholder texts ignore raycasts, so a tap on them lands on the field's
        // own image.
        value->SetRaycastTarget(false);
        input->SetTextComponent(value);
        engine::Text* placeholder = PopUpLayout::Label(*field, "Placeholder", 56, 0, 700);
        placeholder->SetText("Your name");
        placeholder->SetColor({0.6f, 0.58f, 0.55f, 1});
        placeholder->SetRaycastTarget(false);
        input->SetPlaceholder(placeholder);
        views.Input = input;

        views.ErrorText = PopUpLayout::Label(panel, "Error", 40, -50, 760);
        views.ErrorText.Get()->SetColor(PopUpLayout::Decline);
        views.ContinueButton = PopUpLayout::Button(panel, "Continue", ContinueButtonId, "Continue", {0, -230}, PopUpLayout::Confirm);
        views.CloseButton = PopUpLayout::Button(panel, "Close", CloseButtonId, "X", {380, 310}, PopUpLayout::Decline, {110, 110});
        // Tinted while disabled, so the player sees when it cannot be pressed.
        if (UiButton* tinted = views.ContinueButton.Get()) tinted->Button()->SetTargetGraphic(tinted->GetGameObject().GetComponent<engine::Image>());
        popup->SetViews(std::move(views));
    });
}

// Valid gives an empty string, which clears the message under the input.
std::string ChangeNamePopup::ErrorTextFor(PlayerNameValidationResult result) {
    switch (result) {
        case PlayerNameValidationResult::Valid: return {};
        case PlayerNameValidationResult::Empty: return EmptyText;
        case PlayerNameValidationResult::TooLong: {
            std::string text = TooLongFormat;
            // With a limit of 12 this gives "Max 12 characters.". The format must keep its {0}: if
            // find came back empty-handed, replace would throw.
            text.replace(text.find("{0}"), 3, std::to_string(PlayerNameRules::MaxLength));
            return text;
        }
        case PlayerNameValidationResult::InvalidCharacters: return InvalidCharactersText;
    }
    // Reached only by a value outside the listed results.
    return {};
}

// Wires the buttons and the field once. A view that is missing is skipped, and the rest still
// work.
void ChangeNamePopup::Init(ContextBase& context) {
    VTPopup::Init(context);
    if (UiButton* close = _views.CloseButton.Get()) SubscribeButton(*close, [this] { OnCloseClicked(); });
    if (UiButton* next = _views.ContinueButton.Get()) SubscribeButton(*next, [this] { OnContinueClicked(); });
    if (engine::InputField* input = _views.Input.Get()) {
        // The field stops where the rules would say too long, counting as they do.
        input->SetCharacterLimit(PlayerNameRules::MaxLength);
        input->SetCharacterCounter(PlayerNameRules::CountCharacters);
        // The connection is kept so that OnViewDestroyed can cut it.
        _textChanged = input->ValueChanged().Connect([this](const std::string& text) { Validate(text); });
    }
}

// Puts the current name in without notifying, so Validate doesn't run and an empty name opens
// without an error already showing. The button state is therefore worked out here by hand.
engine::Task<void> ChangeNamePopup::PrepareInternal() {
    if (engine::Text* error = _views.ErrorText.Get()) error->SetText("");
    engine::InputField* input = _views.Input.Get();
    if (input) input->SetValueWithoutNotify(Params() ? Params()->CurrentName : std::string());
    std::string sanitized;
    // Checks the field's own value, not the parameter, because that is what continue will read.
    // With no input the result is invalid and the button stays disabled.
    const bool valid = input && PlayerNameRules::Validate(input->Value(), sanitized) == PlayerNameValidationResult::Valid;
    if (UiButton* next = _views.ContinueButton.Get()) next->SetDisabled(!valid);
    return engine::Task<void>::CompletedTask();
}

void ChangeNamePopup::OnOpenFinished() {
    // The base runs first; focus is skipped if a close has already begun.
    VTPopup::OnOpenFinished();
    // Ready to type, as a phone opens its keyboard on the name.
    if (engine::InputField* input = _views.Input.Get(); input && !_isClosing) input->Focus();
}

// Runs on each change and only updates the button and the message. The sanitized text is dropped
// and the field keeps what was typed.
void ChangeNamePopup::Validate(const std::string& text) {
    std::string sanitized;
    const PlayerNameValidationResult result = PlayerNameRules::Validate(text, sanitized);
    if (UiButton* next = _views.ContinueButton.Get()) next->SetDisabled(result != PlayerNameValidationResult::Valid);
    if (engine::Text* error = _views.ErrorText.Get()) error->SetText(ErrorTextFor(result));
}

void ChangeNamePopup::OnContinueClicked() {
    if (_isClosing) return;
    const std::string text = _views.Input ? _views.Input.Get()->Value() : std::string();
    std::string sanitized;
    // Checks again instead of relying on the button's state. On failure Validate shows the reason
    // and the popup stays open.
    if (PlayerNameRules::Validate(text, sanitized) != PlayerNameValidationResult::Valid) {
        Validate(text);
        return;
    }
    // Set before the callback and the close, so a second tap can't confirm twice.
    _isClosing = true;
    // Hands over the sanitized name: " Ann " typed arrives as "Ann". The callback is optional and
    // runs before Close is called.
    if (Params() && Params()->OnNameConfirmed) Params()->OnNameConfirmed(sanitized);
    Close(VoidType{}, true).Forget();
}

// Closes without calling the callback, so the opener keeps its old name.
void ChangeNamePopup::OnCloseClicked() {
    if (_isClosing) return;
    _isClosing = true;
    Close(VoidType{}, true).Forget();
}

void ChangeNamePopup::OnViewDestroyed() {
    VTPopup::OnViewDestroyed();
    // The listener captures this popup and must not be called after the view is gone.
    _textChanged.Disconnect();
}

}  // namespace parlor
