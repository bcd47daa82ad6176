#pragma once

#include <memory>
#include <string>

#include "Ui/PopUps/Settings/MainMenuSettingsPopUp.h"
#include "Ui/PopUps/Settings/SettingsPopUpPresenterBase.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace parlor {

class LocalNotificationsService;

// The main menu's settings: the shared controls, the notifications switch and the support mail.
// The notifications label reads Off while the OS does not let the game notify (never asked, or
// refused); a tap then asks, and only a grant turns them on. One request runs at a time: a tap
// while one is pending does nothing.
class MainMenuSettingsPopUpPresenter final : public SettingsPopUpPresenterBase<MainMenuSettingsPopUp> {
public:
    explicit MainMenuSettingsPopUpPresenter(ContextBase& context) : SettingsPopUpPresenterBase(context) {}

    void ResolveServices() override;
    std::string SourceScreen() const override { return "MainMenu"; }
    bool IsNotificationRequestPending() const { return *_requestPending; }

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    void OnNotificationsClicked();
    void OnSupportClicked();
    static engine::Task<void> RequestNotifications(LocalNotificationsService* notifications, IPlayerSettingsService* settings,
                                                   engine::Ref<MainMenuSettingsPopUp> view, std::shared_ptr<bool> pending);

    LocalNotificationsService* _notificationsService = nullptr;
    // Shared with a running request, which may outlive the popup.
    std::shared_ptr<bool> _requestPending = std::make_shared<bool>(false);
};

}  // namespace parlor
