#pragma once

#include "engine/core/Signal.h"

namespace parlor {

// The player's four mute switches, kept on the device. Each set raises the switch's event with
// the new value, also when it did not change.
class IPlayerSettingsService {
public:
    virtual ~IPlayerSettingsService() = default;

    virtual bool IsMusicMuted() const = 0;
    virtual void SetIsMusicMuted(bool value) = 0;
    virtual bool IsSoundsMuted() const = 0;
    virtual void SetIsSoundsMuted(bool value) = 0;
    virtual bool MuteVibrations() const = 0;
    virtual void SetMuteVibrations(bool value) = 0;
    virtual bool MuteNotifications() const = 0;
    virtual void SetMuteNotifications(bool value) = 0;

    virtual engine::Signal<bool>& OnMuteSoundsChanged() = 0;
    virtual engine::Signal<bool>& OnMuteMusicChanged() = 0;
    virtual engine::Signal<bool>& OnMuteVibrationsChanged() = 0;
    virtual engine::Signal<bool>& OnMuteNotificationsChanged() = 0;
};

}  // namespace parlor
