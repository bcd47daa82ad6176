#pragma once

#include <string>

#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class MetaWrqGameScreenAudioService;

// The goal of a mini-game before its level: a title and a line that slide in, hold and slide out.
// A skippable popup's button ("LevelGoalsPopUp.Primary") answers from the start of its show, so
// a tap cuts the slide-in short.
class LevelGoalsPopUpView : public UiScreen {
public:
    static constexpr const char* TemplateKey = "Screens/LevelGoalsPopUp";
    // The slide of the show and of the hide, in frames.
    static constexpr float SlideFrames = 18;
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::LevelGoalsPopUp; }
    void ResolveServices(ContextBase& context) override;

    // Sets both texts; the button takes taps exactly when skippable (the template's does not).
    void Configure(const std::string& title, const std::string& description, bool isSkippable);
    bool IsSkippable() const { return _isSkippable; }
    engine::Text* TitleText() const { return _title.Get(); }
    engine::Text* DescriptionText() const { return _desc.Get(); }
    UiButton* Button() const { return _button.Get(); }

    void Subscribe() override;
    void Unsubscribe() override;

    engine::Signal<> OnButtonClicked;

protected:
    void OnShowStart() override;
    void OnHideStart() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _desc;
    engine::Ref<UiButton> _button;
    bool _isSkippable = false;
    MetaWrqGameScreenAudioService* _audio = nullptr;
    UiButton::ListenerId _buttonListener = 0;
};

}  // namespace parlor
