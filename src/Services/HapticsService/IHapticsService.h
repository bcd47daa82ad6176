#pragma once

#include <map>

#include "Services/HapticsService/HapticEffect.h"
#include "Services/HapticsService/HapticOutput.h"

namespace parlor {

// Named haptic cues turned into device haptics; silent while vibrations are muted.
class IHapticsService {
public:
    virtual ~IHapticsService() = default;

    // A cue without an entry in the haptics asset plays the default preset.
    virtual void PlayHaptic(HapticEffect effect) = 0;
    // The asset's output for the cue on this platform; false with an empty output when there is
    // no asset or no entry.
    virtual bool TryGetAssetOutput(HapticEffect effect, HapticOutput& output) = 0;
    // Run-time overrides are not supported: these do nothing and RuntimeOverrides stays empty.
    virtual void SetRuntimeOverride(HapticEffect effect, const HapticOutput& output) = 0;
    virtual void ClearRuntimeOverride(HapticEffect effect) = 0;
    virtual void ClearAllRuntimeOverrides() = 0;
    virtual const std::map<HapticEffect, HapticOutput>& RuntimeOverrides() const = 0;
};

}  // namespace parlor
