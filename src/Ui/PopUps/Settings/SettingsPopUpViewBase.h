#pragma once

#include <string>

#include "Ui/PopUps/ButtonEventsPopUpView.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace parlor {

class UiToggle;

// Base of the two settings popups: close, terms and privacy buttons, the music, sounds and
// vibrations switches and the version line. A switch raises its event with its state after the
// tap; the controls raise their events while the popup has focus.
class SettingsPopUpViewBase : public ButtonEventsPopUpView {
public:
    void Subscribe() override;
    void Unsubscribe() override;

    void SetAppVersion(const std::string& appVersion);
    // Initialise a switch's state and look; raises nothing.
    void SetMusic(bool isOn);
    void SetSounds(bool isOn);
    void SetVibrations(bool isOn);

    UiButton* CloseButton() const { return _closeBtn.Get(); }
    UiButton* TosButton() const { return _tosBtn.Get(); }
    UiButton* PrivacyButton() const { return _privacyBtn.Get(); }
    UiToggle* Music() const { return _music.Get(); }
    UiToggle* Sounds() const { return _sounds.Get(); }
    UiToggle* Vibrations() const { return _vibrations.Get(); }
    engine::Text* AppVersion() const { return _appVersion.Get(); }

    engine::Signal<> OnCloseBtnClicked;
    engine::Signal<> OnTosBtnClicked;
    engine::Signal<> OnPrivacyBtnClicked;
    engine::Signal<bool> OnMusicBtnClicked;
    engine::Signal<bool> OnSoundsBtnClicked;
    engine::Signal<bool> OnVibrationsBtnClicked;

    // A labelled switch at `y` on `parent`, carrying its automation id.
    static UiToggle* BuildToggle(engine::GameObject& parent, const char* name, const std::string& automationId,
                                 const std::string& label, engine::Vector2 position);
    // The three switches, "<screen id>.Music", ".Sounds" and ".Vibrations", from `top` down.
    struct Toggles {
        UiToggle* music = nullptr;
        UiToggle* sounds = nullptr;
        UiToggle* vibrations = nullptr;
    };
    static Toggles BuildToggles(engine::GameObject& parent, const std::string& screenId, float top);
    // While subscribed a tap on the switch raises `event` with its new state.
    static void SubscribeToggle(UiToggle* toggle, engine::Signal<bool>& event);
    static void UnsubscribeToggle(UiToggle* toggle);

protected:
    // Template set-up: the panel of `size` with the title, close button, switches, version line
    // at `versionY` and the terms and privacy buttons at `linksY`; returns the panel.
    engine::GameObject& BuildBase(engine::GameObject& root, const std::string& screenId, engine::Vector2 size, float versionY,
                                  float linksY);

private:
    engine::Ref<UiButton> _closeBtn;
    engine::Ref<UiButton> _tosBtn;
    engine::Ref<UiButton> _privacyBtn;
    engine::Ref<UiToggle> _music;
    engine::Ref<UiToggle> _sounds;
    engine::Ref<UiToggle> _vibrations;
    engine::Ref<engine::Text> _appVersion;
};

}  // namespace parlor
