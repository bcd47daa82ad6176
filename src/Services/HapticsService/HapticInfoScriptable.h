#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Services/HapticsService/HapticEffect.h"
#include "Services/HapticsService/HapticInfo.h"
#include "Services/HapticsService/HapticOutput.h"
#include "engine/haptics/HapticPreset.h"
#include "engine/platform/MobilePlatform.h"

namespace parlor {

// The data asset that maps each cue to what it plays. Looked up through an index from cue to
// entry, built when the asset is made or edited, or on first lookup; of two entries for one cue
// the later wins.
class HapticInfoScriptable {
public:
    HapticInfoScriptable() = default;
    explicit HapticInfoScriptable(std::vector<HapticInfo> effects);

    // The game's own cues and the preset for cues without an entry.
    static HapticInfoScriptable GameDefaults();
    static constexpr engine::HapticPreset GameDefaultPreset = engine::HapticPreset::LightImpact;

    const std::vector<HapticInfo>& Effects() const { return _effects; }
    void SetEffects(std::vector<HapticInfo> effects);

    // The platform's output of the cue's entry; false with an empty output when it has none.
    bool TryGetOutput(HapticEffect effect, engine::MobilePlatform platform, HapticOutput& output);
    void RebuildIndex();

private:
    void EnsureIndex();

    std::vector<HapticInfo> _effects;
    std::optional<std::unordered_map<HapticEffect, std::size_t>> _index;
};

}  // namespace parlor
