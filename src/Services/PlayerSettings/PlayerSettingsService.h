#pragma once

#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/PlayerSettings/IPlayerSettingsService.h"

namespace parlor {

class ICrashlyticsService;
class IStorageService;

// The mute switches in the key-value store, as the integers 1 or 0; nothing is kept in memory,
// so every read asks the store. A switch never set reads false. The switches are device settings:
// they outlive a new game. Each set is flushed to disk at once, since a switch may be the last
// thing a player changes before closing the game.
class PlayerSettingsService final : public VTService<IPlayerSettingsService> {
public:
    static constexpr const char* MuteMusicKey = "PlayerSettings_MuteMusic";
    static constexpr const char* MuteSoundsKey = "PlayerSettings_MuteSounds";
    static constexpr const char* MuteVibrationsKey = "PlayerSettings_MuteVibrations";
    static constexpr const char* MuteNotificationsKey = "PlayerSettings_MuteNotifications";
    static constexpr const char* SaveErrorTitle = "PlayerSettingsSaveFailed";

    PlayerSettingsService() { _receivesUpdates = false; }

    // Resolves the store and the crash reporter.
    void Init(ContextBase& context) override;
    void Activate() override {}

    bool IsMusicMuted() const override { return Read(MuteMusicKey); }
    void SetIsMusicMuted(bool value) override { Write(MuteMusicKey, value, _onMuteMusicChanged); }
    bool IsSoundsMuted() const override { return Read(MuteSoundsKey); }
    void SetIsSoundsMuted(bool value) override { Write(MuteSoundsKey, value, _onMuteSoundsChanged); }
    bool MuteVibrations() const override { return Read(MuteVibrationsKey); }
    void SetMuteVibrations(bool value) override { Write(MuteVibrationsKey, value, _onMuteVibrationsChanged); }
    bool MuteNotifications() const override { return Read(MuteNotificationsKey); }
    void SetMuteNotifications(bool value) override { Write(MuteNotificationsKey, value, _onMuteNotificationsChanged); }

    engine::Signal<bool>& OnMuteSoundsChanged() override { return _onMuteSoundsChanged; }
    engine::Signal<bool>& OnMuteMusicChanged() override { return _onMuteMusicChanged; }
    engine::Signal<bool>& OnMuteVibrationsChanged() override { return _onMuteVibrationsChanged; }
    engine::Signal<bool>& OnMuteNotificationsChanged() override { return _onMuteNotificationsChanged; }

private:
    bool Read(const char* key) const;
    void Write(const char* key, bool value, const engine::Signal<bool>& changed);

    IStorageService* _storageService = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
    engine::Signal<bool> _onMuteSoundsChanged;
    engine::Signal<bool> _onMuteMusicChanged;
    engine::Signal<bool> _onMuteVibrationsChanged;
    engine::Signal<bool> _onMuteNotificationsChanged;
};

}  // namespace parlor
