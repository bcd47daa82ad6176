/*
 * Holds four switches in memory, starting as false, and tells listeners about every write. Each
 * setter passes its own field and signal to one shared helper, and the accessors hand out those
 * same signals by reference, so a subscription made there hears later writes.
 */
#pragma once

#include "Framework/Vantor/Services/VTService.h"
#include "Services/PlayerSettings/IPlayerSettingsService.h"

namespace parlor::test {

// The four mute switches in memory; every set raises its event, as the real service does.
class FakePlayerSettings : public VTService<IPlayerSettingsService> {
public:
    void Init(ContextBase&) override {}
    void Activate() override {}

    bool IsMusicMuted() const override { return _music; }
    void SetIsMusicMuted(bool value) override { Set(_music, value, _musicChanged); }
    bool IsSoundsMuted() const override { return _sounds; }
    void SetIsSoundsMuted(bool value) override { Set(_sounds, value, _soundsChanged); }
    bool MuteVibrations() const override { return _vibrations; }
    void SetMuteVibrations(bool value) override { Set(_vibrations, value, _vibrationsChanged); }
    bool MuteNotifications() const override { return _notifications; }
    void SetMuteNotifications(bool value) override { Set(_notifications, value, _notificationsChanged); }

    engine::Signal<bool>& OnMuteSoundsChanged() override { return _soundsChanged; }
    engine::Signal<bool>& OnMuteMusicChanged() override { return _musicChanged; }
    engine::Signal<bool>& OnMuteVibrationsChanged() override { return _vibrationsChanged; }
    engine::Signal<bool>& OnMuteNotificationsChanged() override { return _notificationsChanged; }

private:
    // Stores before it emits, so a listener that calls the getter already reads the new value. The
    // old value is not compared: setting true twice emits true twice, and a test that counts
    // events has to allow for that.
    static void Set(bool& field, bool value, engine::Signal<bool>& changed) {
        field = value;
        changed.Emit(value);
    }
    bool _music = false, _sounds = false, _vibrations = false, _notifications = false;
    engine::Signal<bool> _musicChanged, _soundsChanged, _vibrationsChanged, _notificationsChanged;
};

}  // namespace parlor::test
