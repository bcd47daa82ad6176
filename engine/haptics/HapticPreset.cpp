/*
 * Maps each haptic preset to its fixed display name.
 */
#include "engine/haptics/HapticPreset.h"

namespace engine {

const char* HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return "Selection";
        case HapticPreset::Success: return "Success";
        case HapticPreset::Warning: return "Warning";
        case HapticPreset::Failure: return "Failure";
        case HapticPreset::LightImpact: return "LightImpact";
        case HapticPreset::MediumImpact: return "MediumImpact";
        case HapticPreset::HeavyImpact: return "HeavyImpact";
        case HapticPreset::RigidImpact: return "RigidImpact";
        case HapticPreset::SoftImpact: return "SoftImpact";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. Leaving out a
    // default case lets compilers warn when a new preset has no name.
    return "Unknown";
}

}  // namespace engine
