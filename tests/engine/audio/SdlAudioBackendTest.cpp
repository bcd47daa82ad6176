/*
 * Runs the SDL backend without sound hardware, once with a driver name that does not exist and
 * once with SDL's dummy driver. SDL picks its driver from SDL_AUDIODRIVER when its audio starts,
 * so the variable has to be set before CreateOrNull.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>


#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Console.h"
#include "support/ScopedEnv.h"

namespace {

using namespace engine;

using parlor::test::ScopedEnv;

TEST(SdlAudioBackendTest, WithoutADeviceFallsBackToNullWithOneLogLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    ConsoleCapture console;
    Console::SetStderrEnabled(false);
    auto backend = SdlAudioBackend::CreateOrNull();
    Console::SetStderrEnabled(true);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Name(), "null");
    EXPECT_EQ(console.Lines().size(), 1u);
    EXPECT_TRUE(console.Contains("AudioDeviceUnavailable"));
}

TEST(SdlAudioBackendTest, PlaysPausesAndStopsOnTheDummyDevice) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto backend = SdlAudioBackend::CreateOrNull();
    // Without the dummy driver CreateOrNull falls back to the null backend, which would not test
    // SDL at all, so the test is skipped.
    if (backend->Name() != "sdl_audio") GTEST_SKIP() << "this SDL build has no dummy audio driver";
    AudioClipLibrary clips;

    VoiceId music = backend->Play({clips.Get("music_loop"), AudioGroup::Music, 0.5f, 1, true});
    ASSERT_NE(music, 0u);
    EXPECT_TRUE(backend->IsActive(music));
    backend->SetPaused(music, true);
    backend->Advance(0.25f);
    EXPECT_TRUE(backend->IsActive(music)) << "paused voices stay active";
    EXPECT_EQ(backend->Position(music), 0);
    backend->SetPaused(music, false);
    // Position follows the time given to Advance, not the clock, which makes 0.25 exact enough to
    // compare.
    backend->Advance(0.25f);
    EXPECT_NEAR(backend->Position(music), 0.25f, 1e-5f);

    VoiceId click = backend->Play({clips.Get("click"), AudioGroup::Sfx, 9.0f, 2, false});  // boosted above 1: clamped
    ASSERT_NE(click, 0u);
    EXPECT_NE(click, music);
    backend->Stop(music);
    EXPECT_FALSE(backend->IsActive(music));
    // A stopped voice reports position 0, not the 0.25 it had reached.
    EXPECT_EQ(backend->Position(music), 0);
    EXPECT_EQ(backend->Play({nullptr, AudioGroup::Sfx, 1, 1, false}), 0u);

    // The device decides when a sound has ended: the click, at twice its pitch, ends as the
    // device plays it through, whatever the frame time says.
    for (int poll = 0; poll < 400 && backend->IsActive(click); ++poll) {
        SDL_Delay(5);
        // Advancing by 0 keeps frame time out of it, so the click can end only through the device.
        // The loop gives up after 400 polls of 5 ms, about 2 s.
        backend->Advance(0);
    }
    EXPECT_FALSE(backend->IsActive(click));
}

}  // namespace
