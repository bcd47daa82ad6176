/*
 * Registers the template that builds the main menu's settings panel, and lets the presenter
 * rewrite the notifications label later. The two buttons take the rows below the base's switches,
 * and their clicks leave the view as signals.
 */
#include "Ui/PopUps/Settings/MainMenuSettingsPopUp.h"

#include "Ui/PopUps/PopUpLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"

namespace parlor {

void MainMenuSettingsPopUp::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(TemplateKey, [](engine::GameObject& root) {
        auto* view = root.AddComponent<MainMenuSettingsPopUp>();
        const std::string id = ScreenIds::MainMenuSettingsPopUp;
        engine::GameObject& panel = view->BuildBase(root, id, {920, 1400}, -430, -580);
        // The label is a starting text; the presenter's ConfigureView replaces it with the real
        // state.
        view->_notifications =
            PopUpLayout::Button(panel, "Notifications", id + ".Notifications", "Notifications: Off", {0, -130}, PopUpLayout::Confirm,
                                {640, 130});
        view->_supportBtn = PopUpLayout::Button(panel, "Support", id + ".Support", "Support", {0, -285}, PopUpLayout::Confirm, {640, 130});
        view->AddButtonEvent(view->_notifications.Get(), view->OnNotificationsBtnClicked);
        view->AddButtonEvent(view->_supportBtn.Get(), view->OnSupportBtnClicked);
    });
}

// Takes the finished label, not a flag, so the wording stays in SettingsActions. Without a live
// button the call does nothing.
void MainMenuSettingsPopUp::SetNotificationsState(const std::string& text) {
    if (UiButton* button = _notifications.Get()) button->Init(text);
}

}  // namespace parlor
