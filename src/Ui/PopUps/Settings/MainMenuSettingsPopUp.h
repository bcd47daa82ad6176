#pragma once

#include <string>

#include "Ui/PopUps/Settings/SettingsPopUpViewBase.h"
#include "Ui/Screens/ScreenIds.h"

namespace engine {
class TemplateRegistry;
}

namespace parlor {

// The main menu's settings: the base's controls, the notifications button whose label shows
// their state ("MainMenuSettingsPopUp.Notifications") and the support mail
// ("MainMenuSettingsPopUp.Support").
class MainMenuSettingsPopUp : public SettingsPopUpViewBase {
public:
    static constexpr const char* TemplateKey = "Screens/MainMenuSettingsPopUp";
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::MainMenuSettingsPopUp; }
    void SetNotificationsState(const std::string& text);

    UiButton* NotificationsButton() const { return _notifications.Get(); }
    UiButton* SupportButton() const { return _supportBtn.Get(); }

    engine::Signal<> OnNotificationsBtnClicked;
    engine::Signal<> OnSupportBtnClicked;

private:
    engine::Ref<UiButton> _notifications;
    engine::Ref<UiButton> _supportBtn;
};

}  // namespace parlor
