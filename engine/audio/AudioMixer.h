#pragma once

#include <array>
#include <string_view>

#include "engine/audio/AudioGroup.h"

namespace engine {

// Group volumes in decibels and the parameters exposed to the game: "MusicVolume",
// "SfxVolume", "SfxBoostedVolume" (and "MasterVolume"), each the volume of its group.
class AudioMixer {
public:
    static constexpr float SilentDb = -80;  // at or below: no sound
    static constexpr float MaxDb = 20;

    // False (with an "AudioParameterUnknown" log) for a name the mixer does not expose.
    // Values are clamped to SilentDb..MaxDb.
    bool SetFloat(std::string_view parameter, float db);
    bool GetFloat(std::string_view parameter, float& db) const;

    void SetGroupVolumeDb(AudioGroup group, float db);
    float GroupVolumeDb(AudioGroup group) const { return _db[Index(group)]; }
    // Linear gain of the group times that of Master; 0 when either is silent.
    float Gain(AudioGroup group) const;

    static float DbToGain(float db);

private:
    static size_t Index(AudioGroup group) { return static_cast<size_t>(group); }
    std::array<float, 4> _db{0, 0, 0, 0};
};

}  // namespace engine
