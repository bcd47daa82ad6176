/*
 * Computes the unlock chime sample by sample on the first call and returns the same shared clip
 * from then on.
 */
#include "Game/Modules/MainMenu/MainMenuAudioClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace parlor {

std::shared_ptr<const engine::AudioClip> MainMenuAudioClips::NewMinigameUnlocked() {
    constexpr int Rate = 44100;
    constexpr float Seconds = 0.9f;
    constexpr float TwoPi = 6.28318530718f;
    // 0.9 s at 44,100 samples a second is about 39,690 frames.
    constexpr auto Frames = static_cast<std::size_t>(Seconds * Rate);
    static const std::shared_ptr<const engine::AudioClip> clip = std::make_shared<engine::AudioClip>(
        NewMinigameUnlockedKey, Frames,
        [] {
            // C, E, G, each a beat after the last and ringing on under the next.
            constexpr std::array<float, 3> Notes{523.25f, 659.25f, 783.99f};
            constexpr float Beat = 0.12f;
            std::vector<float> out(Frames, 0.0f);
            for (std::size_t i = 0; i < Frames; ++i) {
                const float t = static_cast<float>(i) / Rate;
                // Fades the last 0.03 s, some 1,323 frames, down towards zero so the clip doesn't
                // end on a click.
                const float tail = std::min(1.0f, static_cast<float>(Frames - i) / (0.03f * Rate));
                float sample = 0;
                for (std::size_t n = 0; n < Notes.size(); ++n) {
                    // Time since this note began: the notes start at 0, 0.12 and 0.24 s, and a
                    // negative value means it isn't due yet.
                    const float local = t - Beat * static_cast<float>(n);
                    if (local < 0) continue;
                    const float envelope = std::min(1.0f, local / 0.004f) * std::exp(-local / 0.25f);
                    sample += envelope * (std::sin(TwoPi * Notes[n] * local) + 0.3f * std::sin(2 * TwoPi * Notes[n] * local));
                }
                // Each note peaks at 1.3 at most with its overtone, so three stay within 0.22 *
                // 3.9, about 0.86, and can't clip.
                out[i] = 0.22f * tail * sample;
            }
            return out;
        },
        Rate);
    return clip;
}

}  // namespace parlor
