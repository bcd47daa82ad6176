/*
 * Computes closet sort's sounds from arithmetic. Each public method builds its set once, on its
 * first call, as clips that carry a name, a frame count and a callback. The callback makes a
 * silent buffer and passes it with one pitch to a fill function, which writes the samples. Sets
 * differ only in name, length, pitches and fill.
 */
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioClips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>

#include "engine/audio/AudioClip.h"

namespace parlor::closetsort {

namespace {

constexpr int Rate = 44100;
constexpr float TwoPi = 6.28318530718f;

using Fill = std::function<void(std::vector<float>&, float hz)>;

// One clip per pitch, named "<name>_<n>".
std::vector<ClosetSortAudioClips::Clip> MakeSet(const char* name, float seconds, std::initializer_list<float> pitches, Fill fill) {
    std::vector<ClosetSortAudioClips::Clip> clips;
    int n = 0;
    // The cast drops any part frame; half a second gives 22050 frames.
    const auto frames = static_cast<std::size_t>(seconds * Rate);
    for (const float hz : pitches)
        clips.push_back(std::make_shared<engine::AudioClip>(
            std::string(name) + "_" + std::to_string(n++), frames,
            [frames, hz, fill] {
                // The callback holds copies of its inputs because it can run after MakeSet has
                // returned. The buffer must start at zero, since Chime adds to it.
                std::vector<float> samples(frames, 0.0f);
                fill(samples, hz);
                return samples;
            },
            Rate));
    return clips;
}

// Rises linearly from 0 to 1 over the first 3 ms, 0.5 at 1.5 ms, so that a sound does not start
// with an audible jump.
float Attack(float t) { return std::min(1.0f, t / 0.003f); }

// A soft biscuit tap: a short sine with a quick decay.
void Tap(std::vector<float>& out, float hz) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        // The two sines can sum to at most 1.3, so the 0.5 gain keeps samples within 0.65.
        out[i] = 0.5f * Attack(t) * std::exp(-t / 0.03f) * (std::sin(TwoPi * hz * t) + 0.3f * std::sin(TwoPi * 2 * hz * t));
    }
}

// A short slide up in pitch, for two items trading places.
void Slide(std::vector<float>& out, float hz) {
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(out.size());
        // Phase is summed step by step because the pitch changes. It climbs from 0.8 to 1.3 times
        // hz: 420 goes from 336 to 546.
        phase += TwoPi * hz * (0.8f + 0.5f * k) / Rate;
        // The half-sine envelope is near zero at both ends, so no Attack is needed.
        out[i] = 0.35f * std::sin(3.14159f * k) * std::sin(phase);
    }
}

// A dull double buzz for a refused tap.
void Buzz(std::vector<float>& out, float hz) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        // Open for 60 ms, silent for 30 ms, then open again.
        const float gate = std::fmod(t, 0.09f) < 0.06f ? 1.0f : 0.0f;
        const float square = std::sin(TwoPi * hz * t) > 0 ? 1.0f : -1.0f;
        out[i] = 0.18f * gate * Attack(t) * std::exp(-t / 0.12f) * square;
    }
}

// A wooden thump with a rattle of noise: a shelf's load coming down.
void Thump(std::vector<float>& out, float hz) {
    // Seeding from the pitch gives a clip the same noise whenever it is synthesized.
    std::mt19937 rng(static_cast<unsigned>(hz));
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        // The pitch drops to 60% over the first 80 ms and then holds: 110 ends at 66.
        phase += TwoPi * hz * (1 - 0.4f * std::min(1.0f, t / 0.08f)) / Rate;
        out[i] = Attack(t) * (0.6f * std::exp(-t / 0.07f) * std::sin(phase) + 0.12f * std::exp(-t / 0.03f) * noise(rng));
    }
}

// Three quick rising notes and a sparkle: a run of three vanishing.
void Chime(std::vector<float>& out, float hz) {
    const float notes[] = {1.0f, 1.26f, 1.5f};
    for (int n = 0; n < 3; ++n) {
        // Notes begin 50 ms apart and ring over each other, which is why samples are added below.
        const auto first = static_cast<std::size_t>(0.05f * static_cast<float>(n) * Rate);
        for (std::size_t i = first; i < out.size(); ++i) {
            const float t = static_cast<float>(i - first) / Rate;
            // Fades the last 20 ms, as the slow decay has not died out by then. The subtraction
            // cannot wrap, because i stays below the size.
            const float release = std::min(1.0f, static_cast<float>(out.size() - i) / (0.02f * Rate));
            const float f = hz * notes[n];
            out[i] += 0.16f * release * Attack(t) * std::exp(-t / 0.18f) * (std::sin(TwoPi * f * t) + 0.35f * std::sin(TwoPi * 3 * f * t));
        }
    }
}

}  // namespace

std::vector<ClosetSortAudioClips::Clip> ClosetSortAudioClips::Click() {
    // The returned vector is a copy that shares the clips, so a caller can change its own list
    // freely.
    static const std::vector<Clip> clips = MakeSet("closet_sort_click", 0.12f, {660, 720, 780}, &Tap);
    return clips;
}

std::vector<ClosetSortAudioClips::Clip> ClosetSortAudioClips::Swap() {
    static const std::vector<Clip> clips = MakeSet("closet_sort_swap", 0.14f, {420, 470}, &Slide);
    return clips;
}

std::vector<ClosetSortAudioClips::Clip> ClosetSortAudioClips::WrongSelection() {
    static const std::vector<Clip> clips = MakeSet("closet_sort_wrong", 0.2f, {140}, &Buzz);
    return clips;
}

std::vector<ClosetSortAudioClips::Clip> ClosetSortAudioClips::FallShelf() {
    static const std::vector<Clip> clips = MakeSet("closet_sort_fall_shelf", 0.3f, {110, 125}, &Thump);
    return clips;
}

std::vector<ClosetSortAudioClips::Clip> ClosetSortAudioClips::MoveToEmptyShelf() {
    // The same tap as Click at half its pitches.
    static const std::vector<Clip> clips = MakeSet("closet_sort_put", 0.12f, {330, 360, 390}, &Tap);
    return clips;
}

std::vector<ClosetSortAudioClips::Clip> ClosetSortAudioClips::Match() {
    static const std::vector<Clip> clips = MakeSet("closet_sort_match", 0.5f, {784, 880}, &Chime);
    return clips;
}

}  // namespace parlor::closetsort
