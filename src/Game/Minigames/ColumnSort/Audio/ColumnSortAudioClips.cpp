/*
 * Builds the column sort sounds as sample buffers filled by small generator functions, so no sound
 * files are read. The public functions keep their result in a function-local static: the first
 * call makes the clip, and later calls hand out the same shared object. Single sounds add Bell
 * notes or filtered noise into one buffer, while the sets run Knock once per pitch through
 * MakeSet.
 */
#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioClips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "engine/audio/AudioClip.h"

namespace parlor::columnsort {

namespace {

constexpr int Rate = 44100;
constexpr float TwoPi = 6.28318530718f;

using Fill = std::function<void(std::vector<float>&)>;

// The fill travels with the clip as a callable, so anything it captures must be held by value, as
// Knock does with its pitch and decay.
ColumnSortAudioClips::Clip Make(std::string key, float seconds, Fill fill) {
    return engine::AudioClip::Synthesize(std::move(key), seconds, std::move(fill), Rate);
}

// A short wooden knock: a falling sine with a fast decay.
Fill Knock(float hz, float decay) {
    return [hz, decay](std::vector<float>& out) {
        float phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            float t = static_cast<float>(i) / Rate;
            // The phase is summed sample by sample because the pitch moves; computing it from t
            // alone would bend the glide. The pitch drops 35% in the first 60 ms and then holds,
            // so 520 Hz settles at 338 Hz.
            phase += TwoPi * hz * (1 - 0.35f * std::min(1.0f, t / 0.06f)) / Rate;
            float attack = std::min(1.0f, t / 0.002f);
            out[i] = 0.55f * attack * std::exp(-t / decay) * (std::sin(phase) + 0.25f * std::sin(2 * phase));
        }
    };
}

// Adds to what the buffer already holds, so notes may overlap. A start past the end of the buffer
// adds nothing.
void Bell(std::vector<float>& out, float start, float hz, float amplitude, float decay) {
    auto first = static_cast<size_t>(start * Rate);
    for (size_t i = first; i < out.size(); ++i) {
        float t = static_cast<float>(i - first) / Rate;
        // Fades the last 20 ms, 882 samples, to almost zero. Without it a note still ringing at
        // the end of the buffer would be cut off with a click.
        float release = std::min(1.0f, static_cast<float>(out.size() - i) / (0.02f * Rate));
        out[i] += amplitude * release * std::min(1.0f, t / 0.004f) * std::exp(-t / decay) *
                  (std::sin(TwoPi * hz * t) + 0.4f * std::sin(TwoPi * hz * 2.76f * t));
    }
}

std::vector<ColumnSortAudioClips::Clip> MakeSet(const char* name, std::initializer_list<float> pitches, float decay) {
    std::vector<ColumnSortAudioClips::Clip> clips;
    int n = 0;
    // The running number keeps the keys apart: column_sort_select_0, _1 and _2.
    for (float hz : pitches) clips.push_back(Make(std::string(name) + "_" + std::to_string(n++), 0.15f, Knock(hz, decay)));
    return clips;
}

}  // namespace

ColumnSortAudioClips::Clip ColumnSortAudioClips::CloakRemove() {
    static const Clip clip = Make("column_sort_cloak_remove", 0.5f, [](std::vector<float>& out) {
        // The fixed seed gives the same rustle on every run.
        std::mt19937 rng(23);
        std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
        float low = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            float k = static_cast<float>(i) / static_cast<float>(out.size());
            low += (0.03f + 0.3f * k) * (noise(rng) - low);  // a rustle that brightens as it lifts
            // The half sine starts and ends at zero, so the noise swells and fades without a
            // click.
            out[i] = 0.7f * low * std::sin(3.14159f * k);
        }
    });
    return clip;
}

ColumnSortAudioClips::Clip ColumnSortAudioClips::ColorReveal() {
    static const Clip clip = Make("column_sort_color_reveal", 0.6f, [](std::vector<float>& out) {
        Bell(out, 0, 987.8f, 0.22f, 0.18f);
        Bell(out, 0.07f, 1318.5f, 0.2f, 0.22f);
    });
    return clip;
}

ColumnSortAudioClips::Clip ColumnSortAudioClips::ContainerFull() {
    static const Clip clip = Make("column_sort_container_full", 0.9f, [](std::vector<float>& out) {
        // Three rising notes 90 ms apart, each starting while the one before still rings.
        Bell(out, 0, 784.0f, 0.2f, 0.25f);
        Bell(out, 0.09f, 987.8f, 0.2f, 0.25f);
        Bell(out, 0.18f, 1174.7f, 0.22f, 0.35f);
    });
    return clip;
}

std::vector<ColumnSortAudioClips::Clip> ColumnSortAudioClips::Select() {
    static const std::vector<Clip> clips = MakeSet("column_sort_select", {520, 580, 640}, 0.035f);
    return clips;
}

std::vector<ColumnSortAudioClips::Clip> ColumnSortAudioClips::PieceLand() {
    static const std::vector<Clip> clips = MakeSet("column_sort_piece_land", {300, 330, 360}, 0.05f);
    return clips;
}

}  // namespace parlor::columnsort
