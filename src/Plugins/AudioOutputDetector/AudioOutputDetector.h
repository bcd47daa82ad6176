#pragma once

#include <memory>
#include <string>

namespace parlor {

class IAudioPlatformBridge;

// Which audio output the device plays through and how loud its media volume is, read through the
// platform's bridge each time (nothing is cached). It never throws: without a bridge (our desktop
// builds) or when the bridge fails it warns and answers "unknown" or -1.
class AudioOutputDetector {
public:
    static constexpr const char* WiredHeadset = "wired_headset";
    static constexpr const char* Bluetooth = "bluetooth";
    static constexpr const char* Speaker = "speaker";
    static constexpr const char* Unknown = "unknown";

    static std::string GetAudioOutputType();
    // Percent 0..100, or -1.
    static int GetDeviceVolumeLevel();
    // Volume over maximum in percent, halves to the even integer; -1 for a maximum below 1.
    static int VolumePercent(int volume, int maximum);

    // None: the platform has no bridge.
    static void SetBridge(std::shared_ptr<IAudioPlatformBridge> bridge);
};

}  // namespace parlor
