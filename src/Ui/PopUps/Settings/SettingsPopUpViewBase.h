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
    // The line that says a link could not be opened, in the version line's place; empty brings
    // the version back.
    void SetLinkMessage(const std::string& message);
    engine::Text* LinkMessage() const { return _linkMessage.Get(); }

    UiButton* CloseButton() const { return _closeBtn.Get(); }
    UiButton* TosButton() const { return _tosBtn.Get(); }
    UiButton* PrivacyButton() const { return _privacyBtn.Get(); }
    UiToggle* Music() const { return _toggles.music.Get(); }
    UiToggle* Sounds() const { return _toggles.sounds.Get(); }
    UiToggle* Vibrations() const { return _toggles.vibrations.Get(); }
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
    // The three switches of a settings window; while subscribed a tap on one raises its event
    // with the switch's new state.
    struct Toggles {
        engine::Ref<UiToggle> music;
        engine::Ref<UiToggle> sounds;
        engine::Ref<UiToggle> vibrations;

        void Subscribe(engine::Signal<bool>& onMusic, engine::Signal<bool>& onSounds, engine::Signal<bool>& onVibrations);
        void Unsubscribe();
        // Initialises the switch's state and look; raises nothing.
        static void Init(const engine::Ref<UiToggle>& toggle, bool isOn);
    };
    // "<screen id>.Music", ".Sounds" and ".Vibrations", from `top` down.
    static Toggles BuildToggles(engine::GameObject& parent, const std::string& screenId, float top);

protected:
    // Template set-up: the panel of `size` with the title, close button, switches, version line
    // at `versionY` and the terms and privacy buttons at `linksY`; returns the panel.
    engine::GameObject& BuildBase(engine::GameObject& root, const std::string& screenId, engine::Vector2 size, float versionY,
                                  float linksY);

private:
    engine::Ref<UiButton> _closeBtn;
    engine::Ref<UiButton> _tosBtn;
    engine::Ref<UiButton> _privacyBtn;
    Toggles _toggles;
    engine::Ref<engine::Text> _appVersion;
    engine::Ref<engine::Text> _linkMessage;
};

}  // namespace parlor
