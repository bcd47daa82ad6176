#pragma once

#include "Services/HapticsService/HapticEffect.h"
#include "Services/HapticsService/HapticOutput.h"
#include "engine/platform/MobilePlatform.h"

namespace parlor {

// One cue of the haptics asset: what it plays, with its own choice per mobile platform when set.
struct HapticInfo {
    HapticEffect Effect = HapticEffect::WrongMove;
    HapticOutput DefaultOutput;
    bool OverrideIos = false;
    HapticOutput IosOutput;
    bool OverrideAndroid = false;
    HapticOutput AndroidOutput;

    // The platform's own output when it overrides, else DefaultOutput.
    const HapticOutput& ResolveForPlatform(engine::MobilePlatform platform) const;
};

}  // namespace parlor
