/*
 * Stores one volume in decibels for each mixer group and turns it into the linear gain to apply.
 * Volumes can be set by group or by parameter name, and both ways go through the same clamping.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Console.h"

namespace engine {

namespace {

std::optional<AudioGroup> GroupOfParameter(std::string_view name) {
    if (name == "MusicVolume") return AudioGroup::Music;
    if (name == "SfxVolume") return AudioGroup::Sfx;
    if (name == "SfxBoostedVolume") return AudioGroup::SfxBoosted;
    if (name == "MasterVolume") return AudioGroup::Master;
    return std::nullopt;
}

}  // namespace

bool AudioMixer::SetFloat(std::string_view parameter, float db) {
    auto group = GroupOfParameter(parameter);
    if (!group) {
        Console::LogWarning("AudioParameterUnknown: \"" + std::string(parameter) + "\"");
        return false;
    }
    SetGroupVolumeDb(*group, db);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& db) const {
    auto group = GroupOfParameter(parameter);
    // An unknown name leaves `db` untouched and, unlike in SetFloat, logs nothing.
    if (!group) return false;
    db = GroupVolumeDb(*group);
    return true;
}

void AudioMixer::SetGroupVolumeDb(AudioGroup group, float db) {
    // NaN would pass through the clamp unchanged, so it is turned into silence first.
    if (std::isnan(db)) db = SilentDb;
    _db[Index(group)] = std::clamp(db, SilentDb, MaxDb);
}

// 20 dB down is a gain of 0.1, and the silent level gives exactly 0.
float AudioMixer::DbToGain(float db) { return db <= SilentDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

float AudioMixer::Gain(AudioGroup group) const {
    float gain = DbToGain(GroupVolumeDb(group));
    // Master is left out so that its own volume is not applied twice.
    if (group != AudioGroup::Master) gain *= DbToGain(GroupVolumeDb(AudioGroup::Master));
    return gain;
}

}  // namespace engine
