#pragma once

namespace engine {

// The device haptics library's built-in patterns.
enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

// "Selection", "LightImpact", ...
const char* HapticPresetName(HapticPreset preset);

}  // namespace engine
