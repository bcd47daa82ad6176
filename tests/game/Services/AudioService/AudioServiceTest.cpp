/*
 * Checks the audio services against a backend that records what it was told to play: mixer levels
 * from the mute switches, the music emitter, the pool of sound emitters and the helper for
 * interface sounds. Each test calls BootServices first, and a fixture option such as boostedGroup
 * is set before that call. Pooled emitters are lent out and come back when their clip ends, on
 * Stop or on StopAll. Mixer levels are in decibels, with -80 for a muted group, while source
 * volumes run from 0 to 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Services/AudioService/AudioEmitter.h"
#include "Services/AudioService/AudioService.h"
#include "Services/AudioService/GlobalAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "support/AudioServicesFixture.h"

namespace parlor {
namespace {

using AudioServiceTest = test::AudioServicesTest;

TEST_F(AudioServiceTest, MixerParametersFollowTheMuteSwitches) {
    BootServices(/*musicMuted*/ true, /*soundsMuted*/ false);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), -80);
    EXPECT_FLOAT_EQ(Param("SfxVolume"), 0);
    // The boosted group sits above 0 dB while sounds are on, but it follows the same switch as
    // normal effects and drops to the same -80.
    EXPECT_FLOAT_EQ(Param("SfxBoostedVolume"), 19.133f);

    struct Case {
        bool music, sounds;
        float musicDb, sfxDb, boostedDb;
    };
    const Case cases[] = {
        {false, true, 0, -80, -80},
        {true, true, -80, -80, -80},
        {false, false, 0, 0, 19.133f},
    };
    // There is no new boot or tick between cases, so each setter has to reach the mixer at once.
    for (const Case& c : cases) {
        settings->SetIsMusicMuted(c.music);
        settings->SetIsSoundsMuted(c.sounds);
        EXPECT_FLOAT_EQ(Param("MusicVolume"), c.musicDb) << c.music << c.sounds;
        EXPECT_FLOAT_EQ(Param("SfxVolume"), c.sfxDb) << c.music << c.sounds;
        EXPECT_FLOAT_EQ(Param("SfxBoostedVolume"), c.boostedDb) << c.music << c.sounds;
    }
}

TEST_F(AudioServiceTest, EverySceneLoadSetsTheMixerAgainFromTheSwitches) {
    BootServices(false, true);
    // Neither -30 nor 5 is a level the switches produce, so finding 0 and -80 afterwards shows
    // that the load wrote them again.
    system.Mixer().SetFloat("MusicVolume", -30);
    system.Mixer().SetFloat("SfxVolume", 5);
    // An empty scene is enough, as only the load itself matters.
    engine->Scenes().Registry().Register("Level", [](engine::Scene&) {});
    auto load = engine->Scenes().LoadSceneAsync("Level");
    Tick(2);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(Param("MusicVolume"), 0);
    EXPECT_FLOAT_EQ(Param("SfxVolume"), -80);
    EXPECT_FLOAT_EQ(Param("SfxBoostedVolume"), -80);
}

TEST_F(AudioServiceTest, AClipAlreadyPlayingIsNotRestarted) {
    BootServices();
    AudioEmitter& music = audio->GetMusicEmitter();
    EXPECT_EQ(music.GetGameObject().Name(), "MusicEmitter");
    music.Play(Clip("music_loop"));
    Tick(30);
    float position = music.Source()->Time();
    // Asking for the clip that is already playing must do nothing: no second entry in the backend
    // and no jump back to the start.
    music.Play(Clip("music_loop"));
    EXPECT_EQ(Backend().Played().size(), 1u);
    EXPECT_FLOAT_EQ(music.Source()->Time(), position);

    // A different clip does replace the current one, on the same emitter.
    music.Play(Clip("chime"));
    EXPECT_EQ(PlayedKeys(), (std::vector<std::string>{"music_loop", "chime"}));
}

TEST_F(AudioServiceTest, PooledEmittersComeBackByThemselvesAndTheIdleOnesAreCapped) {
    BootServices();
    std::vector<engine::Ref<PooledEmitter>> lent;
    // All twelve are requested without a tick between them, so none can finish and be reused, and
    // twelve separate emitters are created.
    for (int i = 0; i < 12; ++i) lent.push_back(global->PlaySfx(Clip("click"), false));
    EXPECT_EQ(audio->ActiveSoundEmitters().size(), 12u);
    EXPECT_EQ(audio->IdleSoundEmitterCount(), 0);

    Tick(5);  // the click lasts 0.03 s
    EXPECT_TRUE(audio->ActiveSoundEmitters().empty());
    EXPECT_EQ(audio->IdleSoundEmitterCount(), 10) << "at most maxPoolSize idle emitters are kept";
    int alive = 0;
    // A Ref turns false once its object is destroyed, so this counts the survivors: 12 lent, 10
    // kept.
    for (auto& emitter : lent) alive += emitter ? 1 : 0;
    EXPECT_EQ(alive, 10) << "the two over the limit are destroyed";

    // A second release of an idle emitter is refused.
    PooledEmitter* idle = lent.front().Get();
    ASSERT_NE(idle, nullptr);
    // Accepting it would put one emitter into the pool twice and later lend it to two holders at
    // once.
    EXPECT_THROW(audio->ReturnToPool(*idle), std::logic_error);
}

TEST_F(AudioServiceTest, ALoopStaysLentUntilItsHolderStopsIt) {
    BootServices();
    GlobalAudioService::Clips clips;
    clips.glowSfx = Clip("chime");
    global->SetClips(clips);
    engine::Ref<PooledEmitter> glow = global->PlayGlowSfx();
    // Half as many frames are enough for this clip to end in the pause test below, so only looping
    // keeps the emitter lent.
    Tick(120);
    EXPECT_EQ(audio->ActiveSoundEmitters().size(), 1u);
    EXPECT_TRUE(glow->Source()->Loop());
    // The return happens inside Stop, without a tick, and the object is switched off while it
    // waits in the pool.
    glow->Stop();
    EXPECT_TRUE(audio->ActiveSoundEmitters().empty());
    EXPECT_FALSE(glow->GetGameObject().ActiveSelf());
}

TEST_F(AudioServiceTest, ABoostedEmitterPlaysOnItsDefaultGroupWhenTakenAgain) {
    boostedGroup = engine::AudioGroup::SfxBoosted;
    BootServices();
    engine::Ref<PooledEmitter> boosted = audio->GetSfxEmitter(false, true);
    EXPECT_EQ(boosted->GetOutputGroup(), engine::AudioGroup::SfxBoosted);
    boosted->Play(Clip("click"));
    EXPECT_EQ(Backend().Played().back().group, engine::AudioGroup::SfxBoosted);
    // The emitter goes back to the pool after playing on the boosted group. The next request has
    // to set the group again, or a normal sound would come out boosted.
    boosted->Stop();
    engine::Ref<PooledEmitter> normal = audio->GetSfxEmitter(false, false);
    EXPECT_EQ(normal.Get(), boosted.Get()) << "the same emitter, reused";
    EXPECT_EQ(normal->GetOutputGroup(), engine::AudioGroup::Sfx);
}

TEST_F(AudioServiceTest, WithoutABoostedGroupABoostedRequestPlaysOnTheDefaultGroup) {
    // Without a boosted group the request still gets a usable emitter instead of failing.
    boostedGroup = std::nullopt;
    BootServices();
    EXPECT_EQ(audio->GetSfxEmitter(false, true)->GetOutputGroup(), engine::AudioGroup::Sfx);
}

TEST_F(AudioServiceTest, StopAllGivesEveryLentEmitterBack) {
    BootServices();
    // Two loops and a one-shot, because StopAll has to take back both kinds, including loops that
    // would never end by themselves.
    global->PlaySfx(Clip("whoosh"), true);
    global->PlaySfx(Clip("chime"), true);
    global->PlaySfx(Clip("win"), false);
    ASSERT_EQ(audio->ActiveSoundEmitters().size(), 3u);
    audio->StopAll();
    EXPECT_TRUE(audio->ActiveSoundEmitters().empty());
    // The pool's lists alone do not prove silence, so the backend is asked as well.
    EXPECT_EQ(Backend().ActiveCount(), 0u);
}

TEST_F(AudioServiceTest, GlobalAudioPlaysTheInterfaceSoundsOnNormalOneShots) {
    BootServices();
    global->PlayCoinDepositSfx();  // no deposit clips: nothing to play
    EXPECT_TRUE(Backend().Played().empty());
    GlobalAudioService::Clips clips;
    clips.buttonClickSfx = Clip("click");
    clips.coinDepositSfx = {Clip("pop"), Clip("chime"), Clip("whoosh")};
    global->SetClips(clips);

    global->PlayButtonClickSfx();
    // Four deposits over three clips: they are taken in order and the fourth starts again at
    // "pop".
    for (int i = 0; i < 4; ++i) global->PlayCoinDepositSfx();
    EXPECT_EQ(PlayedKeys(), (std::vector<std::string>{"click", "pop", "chime", "whoosh", "pop"}));
    // Interface sounds must neither loop nor take the boosted group, whichever clip was chosen.
    for (auto& record : Backend().Played()) {
        EXPECT_EQ(record.group, engine::AudioGroup::Sfx) << record.clipKey;
        EXPECT_FALSE(record.loop) << record.clipKey;
    }
}

TEST_F(AudioServiceTest, MusicDucksAndRises) {
    BootServices();
    AudioEmitter& music = audio->GetMusicEmitter();
    music.Play(Clip("music_loop"));
    global->DuckBackgroundMusicVolume();
    Tick(10);
    EXPECT_FLOAT_EQ(music.Source()->Volume(), 0);
    global->RaiseBackgroundMusicVolume();
    Tick(3);
    // The rise is still running. If it were not replaced, both fades would write the volume and it
    // might not settle at 0.
    global->DuckBackgroundMusicVolume();  // replaces the rise half way
    Tick(10);
    EXPECT_FLOAT_EQ(music.Source()->Volume(), 0);
    global->RaiseBackgroundMusicVolume();
    Tick(10);
    EXPECT_FLOAT_EQ(music.Source()->Volume(), 1);
}

TEST_F(AudioServiceTest, MusicResumesAfterAPauseOnlyIfItWasPlayingWhenThePauseCame) {
    BootServices();
    AudioEmitter& music = audio->GetMusicEmitter();
    // Looping is turned off so that the clip can run out during the pause.
    music.Source()->SetLoop(false);
    music.Play(Clip("chime"));
    engine::Application::SetPaused(true);
    Tick(60);  // the clip ends while the game is away
    ASSERT_FALSE(music.Source()->IsPlaying());
    // The decision rests on what was playing when the pause began, not on the source's state now,
    // so the finished clip starts again and "chime" is recorded twice.
    engine::Application::SetPaused(false);
    EXPECT_TRUE(music.Source()->IsPlaying()) << "it was playing when the pause came";
    EXPECT_EQ(PlayedKeys(), (std::vector<std::string>{"chime", "chime"}));

    music.Stop();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_FALSE(music.Source()->IsPlaying()) << "stopped before the pause: it stays stopped";
    EXPECT_EQ(Backend().Played().size(), 2u);

    // A pooled sound is never restarted by a resume.
    engine::Ref<PooledEmitter> loop = global->PlaySfx(Clip("pop"), true);
    // The source is stopped directly, not through the emitter's own Stop, and the resume must
    // leave it silent.
    loop->Source()->Stop();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_FALSE(loop->Source()->IsPlaying());
}

}  // namespace
}  // namespace parlor
