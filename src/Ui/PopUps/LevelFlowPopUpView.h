#pragma once

#include <string>

#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

// The plain pop-up of the level flow until the designed ones exist: a title, a line of text and
// two buttons. The play-on offer, its confirmation and the lose pop-up are templates of it.
class LevelFlowPopUpView : public UiScreen {
public:
    static constexpr const char* PlayOnTemplateKey = "Screens/PlayOnPopUp";
    static constexpr const char* PlayOnAreYouSureTemplateKey = "Screens/PlayOnAreYouSurePopUp";
    // The automation ids of the buttons: "<screen id>.Primary" and "<screen id>.Secondary".
    static std::string PrimaryButtonId(const std::string& screenId) { return screenId + ".Primary"; }
    static std::string SecondaryButtonId(const std::string& screenId) { return screenId + ".Secondary"; }

    // The three templates and their screen ids.
    static void RegisterTemplates(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return _screenId; }
    void SetMessage(const std::string& message);
    const std::string& Message() const { return _message; }
    UiButton* PrimaryButton() const { return _primary.Get(); }
    UiButton* SecondaryButton() const { return _secondary.Get(); }

    void Subscribe() override;
    void Unsubscribe() override;

    engine::Signal<> OnPrimaryClicked;
    engine::Signal<> OnSecondaryClicked;

private:
    static void Build(engine::GameObject& root, const char* screenId, const char* title, const char* primary,
                      const char* secondary);

    std::string _screenId;
    std::string _message;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<UiButton> _primary;
    engine::Ref<UiButton> _secondary;
    UiButton::ListenerId _primaryListener = 0;
    UiButton::ListenerId _secondaryListener = 0;
};

}  // namespace parlor
