/*
 * Forwards clicks on the settings and play buttons to the screen's signals while it is subscribed.
 * A listener id of 0 means not attached, which lets Subscribe run twice without doubling a click.
 */
#include "Ui/Screens/MainMenuScreenBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace parlor {

// Swap buttons only while unsubscribed: the stored listener ids belong to the buttons that issued
// them.
void MainMenuScreenBase::SetButtons(UiButton* settingsButton, UiButton* playButton) {
    _settingsBtn = settingsButton;
    _playBtn = playButton;
}

void MainMenuScreenBase::SetPlayButtonText(const std::string& text) {
    UiButton* button = _playBtn.Get();
    if (!button) return;
    if (auto* label = button->GetGameObject().GetComponentInChildren<engine::Text>()) label->SetText(text);
}

// The flag is static, so all main menus share it; later calls give no value rather than false.
std::optional<bool> MainMenuScreenBase::GetIsFirstEntry() {
    if (!_isFirstEntry) return std::nullopt;
    _isFirstEntry = false;
    return true;
}

void MainMenuScreenBase::Subscribe() {
    ScreenBase::Subscribe();
    if (UiButton* button = _settingsBtn.Get(); button && _settingsListener == 0)
        _settingsListener = button->Subscribe([this] { OnSettingsBtnClicked.Emit(); });
    if (UiButton* button = _playBtn.Get(); button && _playListener == 0)
        _playListener = button->Subscribe([this] { OnPlayBtnClicked.Emit(); });
}

void MainMenuScreenBase::Unsubscribe() {
    ScreenBase::Unsubscribe();
    if (UiButton* button = _settingsBtn.Get(); button && _settingsListener != 0) button->Unsubscribe(_settingsListener);
    if (UiButton* button = _playBtn.Get(); button && _playListener != 0) button->Unsubscribe(_playListener);
    // The ids are cleared even if a button is gone, so a later Subscribe can attach again.
    _settingsListener = _playListener = 0;
}

}  // namespace parlor
