#pragma once

#include <optional>
#include <string>

#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenBase.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {

// The main menu's view base: a settings button and, in some menus, one play button. Only the
// first show of the process reports itself as the first entry.
class MainMenuScreenBase : public ScreenBase {
public:
    std::string ScreenId() const override { return ScreenIds::MainMenu; }

    void SetButtons(UiButton* settingsButton, UiButton* playButton);
    UiButton* SettingsButton() const { return _settingsBtn.Get(); }
    UiButton* PlayButton() const { return _playBtn.Get(); }
    // Nothing without a play button.
    void SetPlayButtonText(const std::string& text);

    void Subscribe() override;
    void Unsubscribe() override;

    engine::Signal<> OnSettingsBtnClicked;
    engine::Signal<> OnPlayBtnClicked;

    // The process starts with the first entry still to come.
    static void ResetFirstEntry() { _isFirstEntry = true; }

protected:
    // True on the first call in the process, then no value.
    std::optional<bool> GetIsFirstEntry() override;

private:
    static inline bool _isFirstEntry = true;
    engine::Ref<UiButton> _settingsBtn;
    engine::Ref<UiButton> _playBtn;
    UiButton::ListenerId _settingsListener = 0;
    UiButton::ListenerId _playListener = 0;
};

}  // namespace parlor
