/*
 * Plays clips through an AudioSource on a backend that records and makes no sound, then checks
 * volume, timing and voice counts. The source hands its clip and settings to the AudioSystem,
 * which applies the mixer and passes a voice to the backend. Engine ticks advance those voices, so
 * a test sets the passing of time through the frame length it gives Tick. Played() is a log that
 * keeps finished voices, while ActiveCount() and FindVoice() look at the present.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class AudioSourceTest : public parlor::test::EngineTest {
protected:
    // The raw pointer is taken before the backend is moved into the system, which owns it from
    // then on. The system is attached before the source exists, so ticks reach the audio from the
    // first test line.
    AudioSourceTest() {
        auto backend = std::make_unique<NullAudioBackend>();
        null = backend.get();
        audio = std::make_unique<AudioSystem>(std::move(backend));
        audio->Attach(*engine);
        object = engine->Scenes().ActiveScene().CreateObject("Emitter");
        source = object->AddComponent<AudioSource>();
    }
    // The object goes first, while the system its source plays through is still there. The engine
    // belongs to the base class and outlives both.
    ~AudioSourceTest() override {
        engine->DestroyImmediate(object);
        audio.reset();
    }
    // The settings go in before Play, since the backend records a voice as it is when it starts.
    // Volume and pitch are left as they were, so a test can set them beforehand.
    void PlayClip(const char* key, AudioGroup group = AudioGroup::Sfx, bool loop = false) {
        source->SetClip(audio->Clips().Get(key));
        source->SetOutputGroup(group);
        source->SetLoop(loop);
        source->Play();
    }

    std::unique_ptr<AudioSystem> audio;
    // Points into the system's backend and is valid until audio is reset.
    NullAudioBackend* null = nullptr;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayIsRecordedWithTheVolumeAfterTheMixer) {
    audio->Mixer().SetFloat("MusicVolume", -80);
    PlayClip("music_loop", AudioGroup::Music, true);
    audio->Mixer().SetFloat("SfxBoostedVolume", 19.133f);
    source->SetVolume(0.5f);
    PlayClip("pop", AudioGroup::SfxBoosted);

    ASSERT_EQ(null->Played().size(), 2u);
    const auto& music = null->Played()[0];
    EXPECT_EQ(music.clipKey, "music_loop");
    EXPECT_EQ(music.group, AudioGroup::Music);
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.volume, 0) << "a muted group plays silently";
    const auto& pop = null->Played()[1];
    EXPECT_EQ(pop.group, AudioGroup::SfxBoosted);
    EXPECT_FALSE(pop.loop);
    // The source's 0.5 times a gain of 9.05 gives about 4.525: a boosted group may pass 1 and is
    // not clamped at this level.
    EXPECT_NEAR(pop.volume, 0.5f * 9.0500f, 1e-3f);
}

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthOfEngineTime) {
    PlayClip("chime");  // 0.8 s
    float length = source->Clip()->Length();
    EXPECT_TRUE(source->IsPlaying());
    Tick(1, length / 2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), length / 2, 1e-4f);
    // The two frames add up to 0.81 s, just past the 0.8 s clip; the extra hundredth avoids
    // depending on rounding at the exact end.
    Tick(1, length / 2 + 0.01f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(null->ActiveCount(), 0u);
    EXPECT_FALSE(source->Clip()->Synthesized()) << "nothing is heard, so no sample was made";
}

TEST_F(AudioSourceTest, PitchChangesHowLongAClipPlays) {
    // At twice the pitch the 0.8 s clip is over in 0.4 s, so a single frame of 0.41 s ends it.
    source->SetPitch(2);
    PlayClip("chime");
    Tick(1, source->Clip()->Length() / 2 + 0.01f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopsNeverEndAndWrapTheirTime) {
    PlayClip("pop", AudioGroup::Sfx, true);
    float length = source->Clip()->Length();
    // Ten frames of 0.35 lengths make 3.5 lengths, so the loop has wrapped three times and stands
    // halfway through.
    Tick(10, length * 0.35f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->Time(), length);
    EXPECT_NEAR(source->Time(), std::fmod(length * 3.5f, length), 1e-3f);
}

TEST_F(AudioSourceTest, PausedTimeDoesNotCount) {
    PlayClip("chime");
    Tick(1, 0.2f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // These 2 s would end the clip if they counted. After the pause, 0.2 + 0.61 = 0.81 s is just
    // enough to finish it.
    Tick(10, 0.2f);
    EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    Tick(1, 0.61f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEnds) {
    PlayClip("chime");
    Tick(1, 0.5f);
    source->Play();
    EXPECT_EQ(source->Time(), 0);
    EXPECT_EQ(null->ActiveCount(), 1u) << "the first voice was stopped";
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(null->ActiveCount(), 0u);
}

TEST_F(AudioSourceTest, MixerChangesReachPlayingVoicesWithinAFrame) {
    PlayClip("music_loop", AudioGroup::Music, true);
    ASSERT_NE(null->FindVoice("music_loop"), nullptr);
    EXPECT_EQ(null->FindVoice("music_loop")->volume, 1);
    audio->Mixer().SetFloat("MusicVolume", -80);
    // A mixer change reaches a voice already playing on the next tick, whereas the source's own
    // SetVolume further down needs none.
    Tick();
    EXPECT_EQ(null->FindVoice("music_loop")->volume, 0);
    EXPECT_TRUE(source->IsPlaying()) << "muted, not stopped";
    audio->Mixer().SetFloat("MusicVolume", -6.0206f);
    Tick();
    EXPECT_NEAR(null->FindVoice("music_loop")->volume, 0.5f, 1e-4f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(null->FindVoice("music_loop")->volume, 0.25f, 1e-4f) << "the source's own volume applies at once";
    // The changes adjusted the one running voice; a restart would have added a second record.
    EXPECT_EQ(null->Played().size(), 1u);
}

TEST_F(AudioSourceTest, DisablingTheObjectStopsTheSound) {
    PlayClip("music_loop", AudioGroup::Music, true);
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(null->ActiveCount(), 0u);
}

// Expects no other system to be alive at the start, which holds because the fixture above destroys
// its own. Nested scopes end the inner system first, and the outer one becomes current again.
TEST(AudioSystemTest, NewestSystemIsCurrentUntilDestroyed) {
    EXPECT_EQ(AudioSystem::TryCurrent(), nullptr);
    {
        AudioSystem outer(nullptr, false);
        EXPECT_EQ(outer.Backend().Name(), "null") << "no backend given: a null one";
        {
            AudioSystem inner(std::make_unique<NullAudioBackend>(), false);
            EXPECT_EQ(AudioSystem::TryCurrent(), &inner);
        }
        EXPECT_EQ(AudioSystem::TryCurrent(), &outer);
    }
    EXPECT_EQ(AudioSystem::TryCurrent(), nullptr);
}

}  // namespace
