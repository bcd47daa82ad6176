/*
 * Builds the sounds of the liquid game from arithmetic instead of audio files. Each public method
 * keeps its clips in a function-local static, so the first call creates them and later calls hand
 * out the same shared objects. Make wraps a synth function in a callback that the clip runs to get
 * its samples, and Variants does this once per variant number. The synths share a few building
 * blocks: Ring adds struck tones, Gurgle and Slide fill a whole buffer, and Tail fades the end.
 */
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioClips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "engine/audio/AudioClip.h"

namespace parlor::liquidsort {

namespace {

constexpr int Rate = 44100;
constexpr float TwoPi = 6.28318530718f;

// Writes a clip's samples given its variant number.
using Synth = std::function<void(std::vector<float>&, int variant)>;

// Creating a clip computes no samples here: the lambda owns the synth and fills a fresh buffer on
// each run. Since the noise generators are created inside the synths with fixed seeds, a second
// run gives the same samples. Frames are rounded down, so 0.4 s is about 17640 of them.
LiquidSortAudioClips::Clip Make(const std::string& key, float seconds, int variant, Synth synth) {
    const auto frames = static_cast<size_t>(seconds * Rate);
    return std::make_shared<engine::AudioClip>(
        key, frames,
        [frames, variant, synth = std::move(synth)] {
            // Zeroed because Ring adds to what is already there.
            std::vector<float> samples(frames, 0.0f);
            synth(samples, variant);
            return samples;
        },
        Rate);
}

// The number goes both into the key, as in "liquid_sort_cork_0" to "liquid_sort_cork_2", and into
// the synth, which shifts pitch or noise by it.
std::vector<LiquidSortAudioClips::Clip> Variants(const char* name, float seconds, int count, const Synth& synth) {
    std::vector<LiquidSortAudioClips::Clip> clips;
    for (int n = 0; n < count; ++n) clips.push_back(Make(std::string(name) + "_" + std::to_string(n), seconds, n, synth));
    return clips;
}

float Seconds(size_t i) { return static_cast<float>(i) / Rate; }

// A fade over the last 20 ms, so no clip ends in a click.
float Tail(const std::vector<float>& out, size_t i) { return std::min(1.0f, static_cast<float>(out.size() - i) / (0.02f * Rate)); }

// Glass: a sine with its inharmonic partials, struck at `start`.
void Ring(std::vector<float>& out, float start, float hz, float amplitude, float decay) {
    // Samples before `start` stay untouched, and a start beyond the end adds nothing. At 0.08 s
    // the first sample written is about number 3528.
    for (auto i = static_cast<size_t>(start * Rate); i < out.size(); ++i) {
        const float t = Seconds(i) - start;
        const float body = std::sin(TwoPi * hz * t) + 0.35f * std::sin(TwoPi * hz * 2.32f * t) + 0.15f * std::sin(TwoPi * hz * 4.25f * t);
        // The 2 ms ramp keeps the strike from starting with a click, and after `decay` seconds the
        // tone is down to about 37%. Adding instead of assigning lets several rings overlap in one
        // buffer.
        out[i] += amplitude * Tail(out, i) * std::min(1.0f, t / 0.002f) * std::exp(-t / decay) * body;
    }
}

// Liquid running out of a neck: low-passed noise throbbing with bubbles, swelling in and out.
void Gurgle(std::vector<float>& out, int variant) {
    std::mt19937 rng(101u + static_cast<unsigned>(variant));
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    const float length = Seconds(out.size());
    const float bubbleHz = 9.0f + 2.5f * static_cast<float>(variant);
    float low = 0, band = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // Two one-pole low-passes in a row; their difference, used below, drops the deepest rumble
        // as well as the hiss.
        low += 0.08f * (noise(rng) - low);
        band += 0.25f * (low - band);
        // Half a sine over the clip's own length, near zero at both ends, so Tail isn't needed and
        // the same synth fits the short, mid and long pours.
        const float swell = std::sin(3.14159f * t / length);
        // Ranges from 0.1 to 1, so the sound dips between bubbles but doesn't stop. The inner sine
        // makes the throb uneven.
        const float bubbles = 0.55f + 0.45f * std::sin(TwoPi * bubbleHz * t + 1.3f * std::sin(TwoPi * 3.1f * t));
        const float tone = 0.18f * std::sin(TwoPi * (260 + 70 * std::sin(TwoPi * bubbleHz * t)) * t);
        out[i] = (2.2f * (low - band) + tone) * swell * bubbles * 0.7f;
    }
}

// A bottle sliding on glass: a short tone sweeping up (rising) or down (lowering).
void Slide(std::vector<float>& out, int variant, bool rising) {
    const float from = (rising ? 520.0f : 760.0f) + 40.0f * static_cast<float>(variant);
    // Variant 0 rises from 520 to 754 Hz or falls from 760 to 532 Hz, and each further variant
    // starts 40 Hz higher.
    const float to = rising ? from * 1.45f : from * 0.7f;
    float phase = 0;
    const float length = Seconds(out.size());
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i), k = t / length;
        // The phase is summed sample by sample because the frequency changes; this keeps the wave
        // continuous through the sweep.
        phase += TwoPi * (from + (to - from) * k) / Rate;
        out[i] = 0.3f * Tail(out, i) * std::min(1.0f, t / 0.004f) * std::exp(-t / 0.07f) * (std::sin(phase) + 0.3f * std::sin(2.7f * phase));
    }
}

}  // namespace

std::vector<LiquidSortAudioClips::Clip> LiquidSortAudioClips::Cork() {
    // A pop: a burst of air and a falling knock.
    static const std::vector<Clip> clips = Variants("liquid_sort_cork", 0.18f, 3, [](std::vector<float>& out, int variant) {
        std::mt19937 rng(7u + static_cast<unsigned>(variant));
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
        float phase = 0;
        const float hz = 700.0f + 90.0f * static_cast<float>(variant);
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i);
            // The knock drops to 40% of its pitch within 50 ms and stays there: variant 0 goes
            // from 700 to 280 Hz.
            phase += TwoPi * hz * (1 - 0.6f * std::min(1.0f, t / 0.05f)) / Rate;
            // The noise dies away in a few milliseconds while the knock, decaying over 35 ms,
            // carries the rest of the pop.
            out[i] = Tail(out, i) * (0.5f * std::exp(-t / 0.004f) * noise(rng) + 0.6f * std::exp(-t / 0.035f) * std::sin(phase));
        }
    });
    return clips;
}

std::vector<LiquidSortAudioClips::Clip> LiquidSortAudioClips::BottleUp() {
    static const std::vector<Clip> clips =
        Variants("liquid_sort_bottle_up", 0.16f, 3, [](std::vector<float>& out, int variant) { Slide(out, variant, true); });
    return clips;
}

std::vector<LiquidSortAudioClips::Clip> LiquidSortAudioClips::BottleDown() {
    static const std::vector<Clip> clips =
        Variants("liquid_sort_bottle_down", 0.16f, 3, [](std::vector<float>& out, int variant) { Slide(out, variant, false); });
    return clips;
}

std::vector<LiquidSortAudioClips::Clip> LiquidSortAudioClips::BottleFilled() {
    // A rising chime, each variant in its own key.
    static const std::vector<Clip> clips = Variants("liquid_sort_bottle_filled", 0.9f, 3, [](std::vector<float>& out, int variant) {
        // Each variant lies two semitones above the last: about 659, 740 and 831 Hz. The cast
        // comes first so that the exponent is a float; in integers 2 / 12 would be 0 and the
        // variants would sound alike.
        const float root = 659.3f * std::pow(2.0f, static_cast<float>(variant) * 2 / 12);
        Ring(out, 0, root, 0.16f, 0.3f);
        // The second and third notes, a major third and a fifth above the root, enter 80 ms apart
        // while the earlier ones still ring.
        Ring(out, 0.08f, root * 1.26f, 0.16f, 0.3f);
        Ring(out, 0.16f, root * 1.5f, 0.18f, 0.4f);
    });
    return clips;
}

std::vector<LiquidSortAudioClips::Clip> LiquidSortAudioClips::PourShort() {
    static const std::vector<Clip> clips = Variants("liquid_sort_pour_short", 0.4f, 3, Gurgle);
    return clips;
}

std::vector<LiquidSortAudioClips::Clip> LiquidSortAudioClips::PourMid() {
    static const std::vector<Clip> clips = Variants("liquid_sort_pour_mid", 0.6f, 3, Gurgle);
    return clips;
}

std::vector<LiquidSortAudioClips::Clip> LiquidSortAudioClips::PourLong() {
    static const std::vector<Clip> clips = Variants("liquid_sort_pour_long", 0.8f, 3, Gurgle);
    return clips;
}

LiquidSortAudioClips::Clip LiquidSortAudioClips::CloakRemove() {
    // Cloth drawn away: a rustle brightening as it lifts.
    static const Clip clip = Make("liquid_sort_cloak_remove", 0.55f, 0, [](std::vector<float>& out, int) {
        std::mt19937 rng(31);
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
        float low = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(out.size());
            // The filter opens from 0.04 at the start to about 0.39 at the end, letting more high
            // frequencies through; halfway it is 0.215.
            low += (0.04f + 0.35f * k) * (noise(rng) - low);
            out[i] = 0.65f * low * std::sin(3.14159f * k);
        }
    });
    return clip;
}

LiquidSortAudioClips::Clip LiquidSortAudioClips::FreezeShatter() {
    // Ice breaking: sharp cracks over a bright ring.
    static const Clip clip = Make("liquid_sort_freeze_shatter", 0.7f, 0, [](std::vector<float>& out, int) {
        std::mt19937 rng(47);
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i);
            float cracks = 0;
            // Four bursts, each decaying over 12 ms. Later ones add to what is left of those
            // before.
            for (float at : {0.0f, 0.03f, 0.07f, 0.12f})
                if (t >= at) cracks += std::exp(-(t - at) / 0.012f);
            // This assigns, so it has to run before the rings below, which add to the buffer; the
            // other way round it would wipe them out.
            out[i] = 0.45f * cracks * noise(rng) * Tail(out, i);
        }
        Ring(out, 0.01f, 2093.0f, 0.08f, 0.25f);
        Ring(out, 0.05f, 2637.0f, 0.06f, 0.2f);
    });
    return clip;
}

LiquidSortAudioClips::Clip LiquidSortAudioClips::NewColorReveal() {
    static const Clip clip = Make("liquid_sort_new_color_reveal", 0.6f, 0, [](std::vector<float>& out, int) {
        Ring(out, 0, 1046.5f, 0.15f, 0.2f);
        // A fifth above the first note, struck 70 ms later while that one still sounds.
        Ring(out, 0.07f, 1568.0f, 0.14f, 0.25f);
    });
    return clip;
}

}  // namespace parlor::liquidsort
