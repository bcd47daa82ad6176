/*
 * Tracks whether a haptic is running and appends each start and effective stop to a history,
 * dropping play requests while the switch is off.
 */
#include "engine/haptics/DeviceHaptics.h"

namespace engine {

void DeviceHaptics::SetHapticsActive(bool active) {
    if (!active) Stop();
    _active = active;
}

void DeviceHaptics::PlayPreset(HapticPreset preset) {
    if (!_active) return;
    _history.push_back(Felt{Felt::Kind::Preset, preset, {}});
    _playing = true;
}

void DeviceHaptics::PlayClip(const HapticClip& clip) {
    if (!_active) return;
    if (!_supportsAdvancedHaptics) {
        // The history then shows a Preset entry, with no trace of the clip's name.
        PlayPreset(_fallbackPreset);
        return;
    }
    _history.push_back(Felt{Felt::Kind::Clip, HapticPreset::Selection, clip.Name});
    _playing = true;
}

void DeviceHaptics::Stop() {
    if (!_playing) return;
    _playing = false;
    _history.push_back(Felt{Felt::Kind::Stop, HapticPreset::Selection, {}});
}

}  // namespace engine
