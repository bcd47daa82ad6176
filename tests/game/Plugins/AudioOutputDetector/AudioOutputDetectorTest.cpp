/*
 * Checks how the detector turns raw platform answers into a volume percentage and an output name.
 * A fake bridge supplies the answers and can be told to throw. The detector is static and keeps
 * the bridge it was given, so each test installs its own before probing.
 */
#include "Plugins/AudioOutputDetector/AudioOutputDetector.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Plugins/AudioOutputDetector/IAudioPlatformBridge.h"
#include "engine/core/Console.h"
#include "support/EngineFixture.h"

namespace parlor::audiooutputdetectortest {

class AudioProbeBridge final : public IAudioPlatformBridge {
public:
    bool IsWiredHeadsetOn() override { return Check(wired); }
    bool IsBluetoothA2dpOn() override { return Check(a2dp); }
    bool IsBluetoothScoOn() override { return Check(sco); }
    int GetStreamVolume(int streamType) override {
        // Recorded before the possible throw, so the requested stream is known even when the probe
        // fails.
        lastStream = streamType;
        // Called for its throw alone; the returned value is not used.
        Check(false);
        return volume;
    }
    int GetStreamMaxVolume(int /*streamType*/) override { return maximum; }

    bool wired = false, a2dp = false, sco = false, throws = false;
    int volume = 0, maximum = 15, lastStream = -1;

private:
    bool Check(bool value) const {
        if (throws) throw std::runtime_error("no activity");
        return value;
    }
};

class AudioOutputDetectorTest : public ::parlor::test::EngineTest {
protected:
    std::shared_ptr<AudioProbeBridge> bridge = std::make_shared<AudioProbeBridge>();
    engine::ConsoleCapture console;
};

TEST_F(AudioOutputDetectorTest, TheVolumeIsAPercentageWithHalvesToEven) {
    struct Case {
        int volume, maximum, percent;
    };
    // 7 of 15 is 46.67 and rounds to 47. The exact halves go to the even neighbour: 12.5 becomes
    // 12 and 37.5 becomes 38. A maximum of 0 gives -1 instead of a division, and 20 of 15 is
    // capped at 100.
    for (const auto& c : std::vector<Case>{{7, 15, 47}, {1, 8, 12}, {3, 8, 38}, {5, 0, -1}, {0, 15, 0}, {15, 15, 100}, {20, 15, 100}}) {
        EXPECT_EQ(AudioOutputDetector::VolumePercent(c.volume, c.maximum), c.percent) << c.volume << "/" << c.maximum;
        bridge->volume = c.volume;
        bridge->maximum = c.maximum;
        AudioOutputDetector::SetBridge(bridge);
        EXPECT_EQ(AudioOutputDetector::GetDeviceVolumeLevel(), c.percent);
        EXPECT_EQ(bridge->lastStream, IAudioPlatformBridge::StreamMusic);
    }
}

TEST_F(AudioOutputDetectorTest, TheOutputIsTheHeadsetThenBluetoothThenTheSpeaker) {
    struct Case {
        bool wired, a2dp, sco;
        std::string output;
    };
    AudioOutputDetector::SetBridge(bridge);
    // The first case has both a headset and Bluetooth on, which is what proves the precedence.
    // Either Bluetooth flag is enough by itself.
    for (const auto& c : std::vector<Case>{{true, true, false, "wired_headset"},
                                           {false, true, false, "bluetooth"},
                                           {false, false, true, "bluetooth"},
                                           {false, false, false, "speaker"}}) {
        bridge->wired = c.wired;
        bridge->a2dp = c.a2dp;
        bridge->sco = c.sco;
        EXPECT_EQ(AudioOutputDetector::GetAudioOutputType(), c.output);
    }
}

TEST_F(AudioOutputDetectorTest, WithoutABridgeOrWithAFailingOneBothProbesWarnAndAnswerUnknown) {
    for (bool withFailingBridge : {false, true}) {
        console.Clear();
        // Has no effect in the first pass, where a null bridge is installed in place of this one.
        bridge->throws = true;
        AudioOutputDetector::SetBridge(withFailingBridge ? bridge : nullptr);
        EXPECT_EQ(AudioOutputDetector::GetAudioOutputType(), "unknown");
        EXPECT_EQ(AudioOutputDetector::GetDeviceVolumeLevel(), -1);
#ifdef PARLOR_DEV_BUILD_LOGS
        // The warnings are expected only in builds that define the macro, while the fallback
        // answers above hold in every build. Two warnings mean one for each probe.
        EXPECT_TRUE(console.Contains("Failed to detect audio output: "));
        EXPECT_TRUE(console.Contains("Failed to get device volume: "));
        EXPECT_EQ(console.Count(engine::LogType::Warning), 2u);
#endif
    }
}

}  // namespace parlor::audiooutputdetectortest
