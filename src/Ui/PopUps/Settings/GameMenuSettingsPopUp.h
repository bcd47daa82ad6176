#pragma once

#include <string>

#include "Ui/PopUps/Settings/SettingsPopUpViewBase.h"
#include "Ui/Screens/ScreenIds.h"

namespace engine {
class TemplateRegistry;
}

namespace parlor {

// A level's settings while the game switcher is off: the base's controls, resume
// ("GameMenuSettingsPopUp.Resume") and give up ("GameMenuSettingsPopUp.GiveUp").
class GameMenuSettingsPopUp : public SettingsPopUpViewBase {
public:
    static constexpr const char* TemplateKey = "Screens/GameMenuSettingsPopUp";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::GameMenuSettingsPopUp; }

    UiButton* ResumeButton() const { return _resumeBtn.Get(); }
    UiButton* GiveUpButton() const { return _giveUpBtn.Get(); }

    engine::Signal<> OnResumeBtnClicked;
    engine::Signal<> OnGiveUpBtnClicked;

private:
    engine::Ref<UiButton> _resumeBtn;
    engine::Ref<UiButton> _giveUpBtn;
};

}  // namespace parlor
