/*
 * Builds a clip whose samples come from a callback that holds copies of the arguments, so it can
 * run after this call returns.
 */
#include "Game/Minigames/Common/SynthTone.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace parlor {

std::shared_ptr<const engine::AudioClip> SynthTone(const std::string& key, float seconds, float hz, float glide, float decay, float gain) {
    constexpr int Rate = 44100;
    constexpr float TwoPi = 6.28318530718f;
    // The fraction is cut off: 0.5 s gives 22050 frames.
    const auto frames = static_cast<size_t>(seconds * Rate);
    return std::make_shared<engine::AudioClip>(
        key, frames,
        [=] {
            std::vector<float> out(frames, 0.0f);
            float phase = 0;
            for (size_t i = 0; i < frames; ++i) {
                const float t = static_cast<float>(i) / Rate, k = static_cast<float>(i) / static_cast<float>(frames);
                // Phase is summed step by step so the changing pitch causes no jumps. A glide of 2
                // takes 440 Hz to nearly 880.
                phase += TwoPi * hz * (1 + (glide - 1) * k) / Rate;
                // Fades the last 882 frames towards zero, avoiding a click at the end.
                const float tail = std::min(1.0f, static_cast<float>(frames - i) / (0.02f * Rate));
                out[i] = gain * tail * std::min(1.0f, t / 0.003f) * std::exp(-t / decay) * (std::sin(phase) + 0.25f * std::sin(2 * phase));
            }
            return out;
        },
        Rate);
}

}  // namespace parlor
