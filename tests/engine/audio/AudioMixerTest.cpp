/*
 * Checks the mixer's decibel conversion, its named volume parameters and their limits. A parameter
 * sets the level of one group, and the gain of a group is its own level scaled by the master's.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Console.h"

namespace {

using namespace engine;

TEST(AudioMixerTest, DecibelsToGain) {
    struct Case {
        float db, gain;
    };
    // Gain is 10^(dB/20), so -6.0206 dB gives 0.5 and 19.133 dB gives about 9.05. From -80 dB down
    // it is silence.
    for (Case c : {Case{-80, 0}, Case{-120, 0}, Case{0, 1}, Case{-6.0206f, 0.5f}, Case{19.133f, 9.0500f}, Case{-20, 0.1f}})
        EXPECT_NEAR(AudioMixer::DbToGain(c.db), c.gain, 1e-3f) << c.db << " dB";
}

TEST(AudioMixerTest, ExposedParametersSetTheirGroupsAndMasterScalesAll) {
    AudioMixer mixer;
    struct Case {
        const char* name;
        AudioGroup group;
    };
    for (Case c : {Case{"MusicVolume", AudioGroup::Music}, Case{"SfxVolume", AudioGroup::Sfx},
                   Case{"SfxBoostedVolume", AudioGroup::SfxBoosted}}) {
        ASSERT_TRUE(mixer.SetFloat(c.name, -6.0206f)) << c.name;
        float db = 0;
        ASSERT_TRUE(mixer.GetFloat(c.name, db));
        EXPECT_FLOAT_EQ(db, -6.0206f);
        EXPECT_NEAR(mixer.Gain(c.group), 0.5f, 1e-4f) << c.name;
    }
    // The music group still holds -6.0206 dB, so its zero comes from the master. The formula would
    // give 0.0001 at -80 dB, but exactly 0 is expected.
    mixer.SetFloat("MasterVolume", -80);
    EXPECT_EQ(mixer.Gain(AudioGroup::Music), 0);
    EXPECT_EQ(mixer.Gain(AudioGroup::Master), 0);
}

TEST(AudioMixerTest, ValuesAreClampedAndUnknownNamesRefused) {
    AudioMixer mixer;
    mixer.SetFloat("MusicVolume", -200);
    EXPECT_EQ(mixer.GroupVolumeDb(AudioGroup::Music), AudioMixer::SilentDb);
    mixer.SetFloat("MusicVolume", 50);
    EXPECT_EQ(mixer.GroupVolumeDb(AudioGroup::Music), AudioMixer::MaxDb);

    ConsoleCapture console;
    Console::SetStderrEnabled(false);
    EXPECT_FALSE(mixer.SetFloat("VoiceVolume", 0));
    Console::SetStderrEnabled(true);
    EXPECT_TRUE(console.Contains("AudioParameterUnknown"));
    // An arbitrary start value shows that a failed read leaves the output argument alone.
    float db = 123;
    EXPECT_FALSE(mixer.GetFloat("VoiceVolume", db));
    EXPECT_EQ(db, 123);
}

}  // namespace
