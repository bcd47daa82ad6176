#pragma once

#include <optional>

#include "engine/haptics/HapticClip.h"
#include "engine/haptics/HapticPreset.h"

namespace parlor {

// What one cue plays: nothing, a preset pattern of the device library, or a haptic clip.
struct HapticOutput {
    enum class Kind { None = 0, Preset = 1, Clip = 2 };

    Kind Source = Kind::None;
    engine::HapticPreset Preset = engine::HapticPreset::Selection;
    // None plays nothing even with Source Clip.
    std::optional<engine::HapticClip> Clip;

    bool operator==(const HapticOutput&) const = default;
};

}  // namespace parlor
