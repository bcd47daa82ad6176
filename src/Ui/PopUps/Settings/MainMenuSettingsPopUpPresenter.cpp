/*
 * Extends the shared settings presenter with the notifications button and the support mail.
 * Notifications count as on when the service reports them enabled and the player has not muted
 * them. A tap either flips the stored mute or, while they are not enabled, starts an asynchronous
 * request that updates label and setting when it ends.
 */
#include "Ui/PopUps/Settings/MainMenuSettingsPopUpPresenter.h"

#include "Services/LocalNotificationsService/LocalNotificationsService.h"

namespace parlor {

void MainMenuSettingsPopUpPresenter::ResolveServices() {
    SettingsPopUpPresenterBase::ResolveServices();
    _notificationsService = &Context().GetService<LocalNotificationsService>();
}

void MainMenuSettingsPopUpPresenter::BindUiEvents() {
    SettingsPopUpPresenterBase::BindUiEvents();
    MainMenuSettingsPopUp* view = View();
    if (!view) return;
    Bind(view->OnNotificationsBtnClicked, [this] { OnNotificationsClicked(); });
    Bind(view->OnSupportBtnClicked, [this] { OnSupportClicked(); });
}

void MainMenuSettingsPopUpPresenter::ConfigureView() {
    SettingsPopUpPresenterBase::ConfigureView();
    if (MainMenuSettingsPopUp* view = View())
        view->SetNotificationsState(
            SettingsActions::NotificationsLabel(_notificationsService->IsNotificationsEnabled() && !_settingsService->MuteNotifications()));
}

void MainMenuSettingsPopUpPresenter::OnNotificationsClicked() {
    MainMenuSettingsPopUp* view = View();
    if (*_requestPending) return;
    if (_notificationsService->IsNotificationsEnabled()) {
        // Being muted now means this tap turns notifications on: muted gives turnOn true, the
        // label On and a stored mute of false.
        const bool turnOn = _settingsService->MuteNotifications();
        if (view) view->SetNotificationsState(SettingsActions::NotificationsLabel(turnOn));
        _settingsService->SetMuteNotifications(!turnOn);
        return;
    }
    *_requestPending = true;
    // The flag is raised before the call because the task lowers it itself; raised afterwards, it
    // would stay up if the task finished at once.
    RequestNotifications(_notificationsService, _settingsService, engine::Ref<MainMenuSettingsPopUp>(view), _requestPending).Forget();
}

// Static, with everything passed in, so the coroutine does not use the presenter after a
// suspension. The view comes as a Ref that is checked again, and the flag is shared.
engine::Task<void> MainMenuSettingsPopUpPresenter::RequestNotifications(LocalNotificationsService* notifications,
                                                                        IPlayerSettingsService* settings,
                                                                        engine::Ref<MainMenuSettingsPopUp> view,
                                                                        std::shared_ptr<bool> pending) {
    try {
        co_await notifications->RequestNotification(true);
    } catch (...) {
        *pending = false;
        // The flag is already down here, so a failed request does not block the next tap.
        throw;
    }
    *pending = false;
    // A refusal leaves the label and the stored mute as they were.
    if (!notifications->IsNotificationsEnabled()) co_return;
    if (MainMenuSettingsPopUp* shown = view.Get()) shown->SetNotificationsState(SettingsActions::NotificationsLabel(true));
    // Runs even if the popup is gone, so a grant also clears an earlier mute.
    settings->SetMuteNotifications(false);
}

void MainMenuSettingsPopUpPresenter::OnSupportClicked() {
    OpenUrl(SettingsActions::SupportMailUrl(BuildProperties::Default(), _platformService->Info(), *_storageService));
}

}  // namespace parlor
