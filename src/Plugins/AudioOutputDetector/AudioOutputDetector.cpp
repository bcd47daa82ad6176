/*
 * Asks a process-wide platform bridge for the audio route and the media volume. Both queries take
 * the bridge through CurrentAudioProbeBridge, whose exception for a missing bridge lands in the
 * same catch blocks as a failure of the bridge itself. Each then logs a warning and falls through
 * to its fallback value.
 */
#include "Plugins/AudioOutputDetector/AudioOutputDetector.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "Plugins/AudioOutputDetector/IAudioPlatformBridge.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

namespace {

std::mutex audioProbeMutex;
std::shared_ptr<IAudioPlatformBridge> audioProbeBridge;

// Returns a shared copy, so the bridge stays alive for the caller even if SetBridge replaces it
// meanwhile, and the platform calls run without holding the mutex.
std::shared_ptr<IAudioPlatformBridge> CurrentAudioProbeBridge() {
    std::lock_guard lock(audioProbeMutex);
    if (!audioProbeBridge) throw std::runtime_error("no audio platform bridge on this platform");
    return audioProbeBridge;
}

}  // namespace

void AudioOutputDetector::SetBridge(std::shared_ptr<IAudioPlatformBridge> newBridge) {
    std::lock_guard lock(audioProbeMutex);
    audioProbeBridge = std::move(newBridge);
}

std::string AudioOutputDetector::GetAudioOutputType() {
    try {
        auto audio = CurrentAudioProbeBridge();
        // The order decides when several outputs are on: wired wins over Bluetooth, and the
        // speaker is the answer when none is reported.
        if (audio->IsWiredHeadsetOn()) return WiredHeadset;
        if (audio->IsBluetoothA2dpOn() || audio->IsBluetoothScoOn()) return Bluetooth;
        return Speaker;
    } catch ([[maybe_unused]] const std::exception& e) {
        PARLOR_ELOG_WARNING(std::string("Failed to detect audio output: ") + e.what());
    } catch (...) {
        PARLOR_ELOG_WARNING("Failed to detect audio output: unknown error");
    }
    return Unknown;
}

int AudioOutputDetector::VolumePercent(int volume, int maximum) {
    // Also keeps the division below from meeting zero. Examples: 1 of 8 is 12.5 and gives 12, 3 of
    // 8 is 37.5 and gives 38, 9 of 8 is clamped to 100.
    if (maximum < 1) return -1;
    // Halves go to the even integer, as the platform's own rounding does.
    const int percent = static_cast<int>(std::nearbyint(static_cast<double>(volume) / maximum * 100.0));
    // A bridge that reports more than its maximum still gives a percentage.
    return std::clamp(percent, 0, 100);
}

int AudioOutputDetector::GetDeviceVolumeLevel() {
    try {
        auto audio = CurrentAudioProbeBridge();
        const int volume = audio->GetStreamVolume(IAudioPlatformBridge::StreamMusic);
        const int maximum = audio->GetStreamMaxVolume(IAudioPlatformBridge::StreamMusic);
        return VolumePercent(volume, maximum);
    } catch ([[maybe_unused]] const std::exception& e) {
        PARLOR_ELOG_WARNING(std::string("Failed to get device volume: ") + e.what());
    } catch (...) {
        PARLOR_ELOG_WARNING("Failed to get device volume: unknown error");
    }
    return -1;
}

}  // namespace parlor
