/*
 * Checks that clips know their length up front, make their samples on first read, and that the
 * library reports a missing key once. A clip can be built from ready samples or from a synthesizer
 * function with a promised frame count. The promise decides the length, and the produced samples
 * are fitted to it. The order of reads matters here, because a single call to Samples() turns an
 * unsynthesized clip into a synthesized one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClipLibrary.h"

#include <stdexcept>
#include <vector>
#include "engine/core/Console.h"

namespace {

using namespace engine;

TEST(AudioClipLibraryTest, SynthesizedClipsAreAudibleAndInRange) {
    AudioClipLibrary library;
    struct Case {
        const char* key;
        float minLength, maxLength;
    };
    for (Case c : {Case{"click", 0.01f, 0.1f}, Case{"pop", 0.05f, 0.3f}, Case{"chime", 0.3f, 1.5f},
                   Case{"whoosh", 0.2f, 1}, Case{"win", 0.5f, 2}, Case{"music_loop", 4, 30}}) {
        auto clip = library.Get(c.key);
        ASSERT_NE(clip, nullptr) << c.key;
        EXPECT_EQ(clip->Key(), c.key);
        EXPECT_GE(clip->Length(), c.minLength) << c.key;
        EXPECT_LE(clip->Length(), c.maxLength) << c.key;
        // The length is known before any sample is made; the samples come on first read.
        EXPECT_FALSE(clip->Synthesized()) << c.key;
        float peak = 0;
        // This first call to Samples() makes the clip, so the check for an unsynthesized clip has
        // to stand above it.
        for (float s : clip->Samples()) peak = std::max(peak, std::abs(s));
        EXPECT_TRUE(clip->Synthesized()) << c.key;
        EXPECT_EQ(clip->Samples().size(), clip->FrameCount()) << c.key;
        // The lower bound catches a clip that is silent or nearly so, and the upper one catches
        // samples outside the -1 to 1 range.
        EXPECT_GT(peak, 0.05f) << c.key;
        EXPECT_LE(peak, 1.0f) << c.key;
    }
    // The loop starts and ends near silence, so it repeats without a click.
    auto loop = library.Get("music_loop");
    EXPECT_LT(std::abs(loop->Samples().front()), 0.01f);
    EXPECT_LT(std::abs(loop->Samples().back()), 0.01f);
}

TEST(AudioClipLibraryTest, UnknownKeyIsNullAndLoggedOnce) {
    // Passing false leaves the library empty, so no built-in key can answer.
    AudioClipLibrary library(false);
    EXPECT_TRUE(library.Keys().empty());
    ConsoleCapture console;
    Console::SetStderrEnabled(false);
    EXPECT_EQ(library.Get("boom"), nullptr);
    EXPECT_EQ(library.Get("boom"), nullptr);
    Console::SetStderrEnabled(true);
    EXPECT_EQ(console.Lines().size(), 1u);
    EXPECT_TRUE(console.Contains("AudioClipMissing"));

    // A key already reported as missing can still be added and found. At the default 44100 frames
    // a second, 441 samples last 0.01 s.
    library.Add(std::make_shared<AudioClip>("boom", std::vector<float>(441, 0.5f)));
    ASSERT_NE(library.Get("boom"), nullptr);
    EXPECT_FLOAT_EQ(library.Get("boom")->Length(), 0.01f);
}

}  // namespace

namespace {

TEST(AudioClipTest, ASynthesizedClipIsMadeOnceAtItsPromisedLength) {
    int made = 0;
    struct Case {
        const char* name;
        size_t produced;  // what the synthesizer returns for a promised 100 frames
    };
    for (Case c : {Case{"exact", 100}, Case{"short", 40}, Case{"long", 250}}) {
        made = 0;
        // The synthesizer counts its calls and may return a different number of frames than the
        // 100 promised, to show that the promise wins.
        engine::AudioClip clip("tone", 100, [&] {
            ++made;
            return std::vector<float>(c.produced, 0.5f);
        });
        EXPECT_FLOAT_EQ(clip.Length(), 100.0f / 44100) << c.name;
        EXPECT_EQ(made, 0) << c.name;
        EXPECT_EQ(clip.Samples().size(), 100u) << c.name;
        EXPECT_EQ(clip.Samples().size(), 100u) << c.name;
        EXPECT_EQ(made, 1) << c.name;
        // With 40 frames made, the other 60 are filled with zeros, so the last sample is 0. With
        // 250 made, the first 100 are kept and the last is 0.5.
        EXPECT_FLOAT_EQ(clip.Samples().back(), c.produced >= 100 ? 0.5f : 0.0f) << c.name << ": padded with silence";
    }
    // An empty function is refused at construction, not later when the samples are first read.
    EXPECT_THROW(engine::AudioClip("none", 10, engine::AudioClip::Synthesizer{}), std::invalid_argument);
}

}  // namespace
