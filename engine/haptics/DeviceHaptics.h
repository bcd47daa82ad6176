#pragma once

#include <string>
#include <vector>

#include "engine/haptics/HapticClip.h"
#include "engine/haptics/HapticPreset.h"
#include "engine/platform/MobilePlatform.h"

namespace engine {

// The device haptics library. This stand-in vibrates nothing: it records what a device would
// feel, so tests and headless runs can see it. A haptic keeps running until it is stopped or
// another one starts. While the global switch is off nothing is felt.
class DeviceHaptics {
public:
    struct Felt {
        enum class Kind { Preset, Clip, Stop };
        Kind kind = Kind::Preset;
        HapticPreset preset = HapticPreset::Selection;  // for Preset
        std::string clip;                               // for Clip
        bool operator==(const Felt&) const = default;
    };

    explicit DeviceHaptics(MobilePlatform platform = MobilePlatform::Other, bool supportsAdvancedHaptics = true)
        : _platform(platform), _supportsAdvancedHaptics(supportsAdvancedHaptics) {}

    MobilePlatform Platform() const { return _platform; }
    void Initialize() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }

    // What a device without advanced haptics plays in place of a clip.
    void SetFallbackPreset(HapticPreset preset) { _fallbackPreset = preset; }
    HapticPreset FallbackPreset() const { return _fallbackPreset; }

    // The global switch; turning it off also stops a running haptic.
    void SetHapticsActive(bool active);
    bool HapticsActive() const { return _active; }

    void PlayPreset(HapticPreset preset);
    void PlayClip(const HapticClip& clip);
    // Records a stop only when something was running.
    void Stop();
    bool IsPlaying() const { return _playing; }

    const std::vector<Felt>& History() const { return _history; }
    void ClearHistory() { _history.clear(); }

private:
    MobilePlatform _platform;
    bool _supportsAdvancedHaptics;
    bool _initialized = false;
    bool _active = true;
    bool _playing = false;
    HapticPreset _fallbackPreset = HapticPreset::LightImpact;
    std::vector<Felt> _history;
};

}  // namespace engine
