#include "Services/AudioService/InterfaceAudioClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace parlor {

namespace {

using Clip = GlobalAudioService::Clip;

constexpr int Rate = 44100;
constexpr float TwoPi = 6.28318530718f;

Clip Make(std::string key, float seconds, std::function<void(std::vector<float>&)> fill) {
    return engine::AudioClip::Synthesize(std::move(key), seconds, std::move(fill), Rate);
}

float At(std::size_t i) { return static_cast<float>(i) / Rate; }

// A fade over the last 15 ms, so no clip ends in a click of its own.
float Tail(const std::vector<float>& out, std::size_t i) {
    return std::min(1.0f, static_cast<float>(out.size() - i) / (0.015f * Rate));
}

// A bell-like note struck at `start`: a sine, its octave and a soft inharmonic partial.
void Strike(std::vector<float>& out, float start, float hz, float amplitude, float decay) {
    for (auto i = static_cast<std::size_t>(start * Rate); i < out.size(); ++i) {
        const float t = At(i) - start;
        const float body = std::sin(TwoPi * hz * t) + 0.4f * std::sin(2 * TwoPi * hz * t) + 0.12f * std::sin(2.76f * TwoPi * hz * t);
        out[i] += amplitude * Tail(out, i) * std::min(1.0f, t / 0.002f) * std::exp(-t / decay) * body;
    }
}

// A soft, short tick: a falling sine over a burst of filtered noise.
void Tick(std::vector<float>& out) {
    std::mt19937 rng(7u);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    float low = 0, phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = At(i);
        low += 0.3f * (noise(rng) - low);
        phase += TwoPi * (1400.0f - 5000.0f * t) / Rate;
        out[i] = 0.35f * Tail(out, i) * std::exp(-t / 0.012f) * (std::sin(phase) + 0.5f * low);
    }
}

// A held shimmer for glows that loop: two close tones beating, no attack or tail to click on repeat.
void Shimmer(std::vector<float>& out) {
    const float length = At(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = At(i);
        // Whole cycles over the clip's length, so the loop joins without a seam.
        const float beat = 0.5f + 0.5f * std::sin(TwoPi * 2.0f * t / length);
        out[i] = 0.08f * (std::sin(TwoPi * 880.0f * t) + 0.6f * std::sin(TwoPi * 1320.0f * t) * beat);
    }
}

// Stars gathered: a quick run up a major arpeggio, its last note left ringing.
void Sparkle(std::vector<float>& out) {
    constexpr std::array<float, 5> Notes{1046.5f, 1318.5f, 1568.0f, 2093.0f, 2637.0f};
    for (std::size_t n = 0; n < Notes.size(); ++n)
        Strike(out, 0.05f * static_cast<float>(n), Notes[n], 0.12f, n + 1 == Notes.size() ? 0.35f : 0.12f);
}

// Rewards doubled: a rising sweep landing on a two-note chord.
void Doubling(std::vector<float>& out) {
    constexpr float Sweep = 0.25f;
    float phase = 0;
    for (auto i = std::size_t{0}; i < out.size() && At(i) < Sweep; ++i) {
        const float k = At(i) / Sweep;
        phase += TwoPi * (300.0f + 600.0f * k * k) / Rate;
        out[i] += 0.18f * std::sin(3.14159f * k) * std::sin(phase);
    }
    Strike(out, Sweep, 880.0f, 0.14f, 0.3f);
    Strike(out, Sweep, 1108.7f, 0.11f, 0.3f);
}

}  // namespace

GlobalAudioService::Clips InterfaceAudioClips::All() {
    static const GlobalAudioService::Clips clips = [] {
        GlobalAudioService::Clips made;
        made.buttonClickSfx = Make(ButtonClickKey, 0.06f, Tick);
        made.glowSfx = Make(GlowKey, 1.0f, Shimmer);
        made.coinsCountUpSfx = Make(CoinsCountUpKey, 0.08f, [](std::vector<float>& out) { Strike(out, 0, 1975.5f, 0.16f, 0.025f); });
        // Three pitches in turn, so a run of coins landing does not drone.
        constexpr std::array<float, 3> Deposits{1567.98f, 1760.0f, 2093.0f};
        for (std::size_t n = 0; n < Deposits.size(); ++n)
            made.coinDepositSfx.push_back(Make(std::string(CoinDepositKey) + "_" + std::to_string(n), 0.25f,
                                               [hz = Deposits[n]](std::vector<float>& out) {
                                                   Strike(out, 0, hz, 0.16f, 0.06f);
                                                   Strike(out, 0.035f, hz * 1.5f, 0.1f, 0.08f);
                                               }));
        made.claimStarsSfx = Make(ClaimStarsKey, 0.7f, Sparkle);
        made.doublingRewardsSfx = Make(DoublingRewardsKey, 0.75f, Doubling);
        return made;
    }();
    return clips;
}

}  // namespace parlor
