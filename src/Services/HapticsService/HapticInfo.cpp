/*
 * Picks the output of one cue for a platform.
 */
#include "Services/HapticsService/HapticInfo.h"

namespace parlor {

const HapticOutput& HapticInfo::ResolveForPlatform(engine::MobilePlatform platform) const {
    switch (platform) {
        // The flag alone decides, so an override of kind None silences the cue on Android.
        case engine::MobilePlatform::Android: return OverrideAndroid ? AndroidOutput : DefaultOutput;
        case engine::MobilePlatform::Ios: return OverrideIos ? IosOutput : DefaultOutput;
        case engine::MobilePlatform::Other: break;
    }
    return DefaultOutput;
}

}  // namespace parlor
