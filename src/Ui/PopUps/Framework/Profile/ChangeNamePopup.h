#pragma once

#include <functional>
#include <string>

#include "Framework/Vantor/Views/VTPopup.h"
#include "Game/Modules/PlayerProfile/PlayerNameValidationResult.h"
#include "Vantor/VoidType.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class InputField;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class UiButton;

struct ChangeNamePopupParam {
    std::string CurrentName;
    // Receives the trimmed name on confirm; may be empty.
    std::function<void(const std::string&)> OnNameConfirmed;
};

// Types a new player name, checked as it is typed by the name rules; continue hands the trimmed
// name to the opener and closes. Nothing is stored here.
class ChangeNamePopup : public VTPopup<ChangeNamePopupParam, VoidType> {
public:
    using Param = ChangeNamePopupParam;
    using Result = VoidType;
    static constexpr const char* ScreenIdText = "ChangeNamePopup";
    static constexpr const char* ContinueButtonId = "ChangeNamePopup.Primary";
    static constexpr const char* CloseButtonId = "ChangeNamePopup.Secondary";
    static constexpr const char* InputId = "ChangeNamePopup.Input";
    static constexpr const char* EmptyText = "Enter a name.";
    static constexpr const char* TooLongFormat = "Max {0} characters.";
    static constexpr const char* InvalidCharactersText = "Letters and numbers only.";

    struct Views {
        engine::Ref<UiButton> CloseButton;
        engine::Ref<UiButton> ContinueButton;
        engine::Ref<engine::InputField> Input;
        engine::Ref<engine::Text> ErrorText;
    };
    void SetViews(Views views) { _views = std::move(views); }
    const Views& GetViews() const { return _views; }

    static void RegisterTemplate(engine::TemplateRegistry& templates);
    // The message shown under the input for a validation result.
    static std::string ErrorTextFor(PlayerNameValidationResult result);

    std::string ScreenId() const override { return ScreenIdText; }

protected:
    void Init(ContextBase& context) override;
    engine::Task<void> PrepareInternal() override;
    void OnOpenFinished() override;
    void OnViewDestroyed() override;

private:
    void Validate(const std::string& text);
    void OnContinueClicked();
    void OnCloseClicked();

    Views _views;
    engine::Connection _textChanged;
    bool _isClosing = false;
};

}  // namespace parlor
