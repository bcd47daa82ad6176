/*
 * Keeps clips by key and fills itself with a small set of generated sounds when asked to.
 * Synthesize registers each sound as a length plus a function, and the clip calls that function
 * when its samples are first read. The functions write into a silent buffer, either sample by
 * sample or by mixing in notes with Note. Lookups of unknown keys are remembered so that each is
 * logged once.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <cmath>
#include <functional>
#include <random>

#include "engine/core/Console.h"

namespace engine {

namespace {

constexpr float TwoPi = 6.28318530718f;
// A float, so that `i / Rate` gives seconds; dividing by the integer constant would give 0 for the
// whole first second.
constexpr float Rate = AudioClipLibrary::SampleRate;

std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<size_t>(seconds * Rate), 0.0f); }

// Adds a decaying sine note starting at `start` seconds.
void Note(std::vector<float>& out, float start, float seconds, float hz, float amplitude, float decay) {
    size_t first = static_cast<size_t>(start * Rate);
    size_t count = static_cast<size_t>(seconds * Rate);
    // A note that runs past the end of the buffer is cut there, and samples are added so that
    // overlapping notes mix.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        float t = i / Rate;
        float attack = std::min(1.0f, t / 0.005f);
        float release = std::min(1.0f, (seconds - t) / 0.02f);  // no click at the end
        float env = attack * release * std::exp(-t / decay);
        // A quieter tone one octave up is mixed in, which makes the note less plain than a bare
        // sine.
        float tone = std::sin(TwoPi * hz * t) + 0.3f * std::sin(TwoPi * hz * 2 * t);
        out[first + i] += amplitude * env * tone;
    }
}

// Note 69 is 440 Hz and every 12 notes double it, so 81 gives 880 Hz and 72 about 523 Hz.
float MidiHz(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

}  // namespace

AudioClipLibrary::AudioClipLibrary(bool synthesize) {
    if (synthesize) Synthesize();
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(std::string_view key) const {
    auto it = _clips.find(key);
    if (it != _clips.end()) return it->second;
    if (_reportedMissing.insert(std::string(key)).second)
        Console::LogWarning("AudioClipMissing: no clip \"" + std::string(key) + "\"");
    return nullptr;
}

std::vector<std::string> AudioClipLibrary::Keys() const {
    std::vector<std::string> keys;
    for (auto& [key, clip] : _clips) keys.push_back(key);
    return keys;
}

void AudioClipLibrary::Add(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    // Forgets an earlier missing report for this key. A clip already stored under the key is
    // replaced, while holders of the old one keep it alive.
    _reportedMissing.erase(clip->Key());
    _clips.insert_or_assign(clip->Key(), std::move(clip));
}

void AudioClipLibrary::Synthesize() {
    // Each clip is made when it is first played through a device; until then only its length exists.
    auto add = [&](const char* key, float seconds, std::function<void(std::vector<float>&)> make) {
        // Cut off the same way as in Silence, so the buffer has exactly the promised length: 0.5
        // seconds is 22050 frames in both.
        size_t frames = static_cast<size_t>(seconds * Rate);
        Add(std::make_shared<AudioClip>(
            key, frames,
            [seconds, make = std::move(make)] {
                auto samples = Silence(seconds);
                make(samples);
                return samples;
            },
            SampleRate));
    };
    // Fixed seeds, so every run sounds the same.
    auto noise = [](std::mt19937& rng) { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(rng); };

    add("click", 0.03f, [noise](std::vector<float>& click) {
        // The generator is created inside the function, so the sound does not depend on which
        // clips were made before it.
        std::mt19937 rng(7);
        for (size_t i = 0; i < click.size(); ++i) {
            float t = i / Rate;
            click[i] = (0.3f * noise(rng) + 0.5f * std::sin(TwoPi * 2000 * t)) * std::exp(-t / 0.004f);
        }
    });

    add("pop", 0.12f, [](std::vector<float>& pop) {
        float phase = 0;
        for (size_t i = 0; i < pop.size(); ++i) {
            float t = i / Rate;
            // The phase is summed step by step because the pitch moves; using the current
            // frequency times `t` would make it fall twice as fast.
            phase += TwoPi * (900 - 5000 * t) / Rate;  // falls from 900 Hz to 300 Hz
            pop[i] = 0.6f * std::sin(phase) * std::exp(-t / 0.03f) * std::min(1.0f, t / 0.002f);
        }
    });

    add("chime", 0.8f, [](std::vector<float>& chime) {
        Note(chime, 0, 0.8f, 1318.5f, 0.30f, 0.25f);
        Note(chime, 0, 0.8f, 1975.5f, 0.15f, 0.18f);
    });

    add("whoosh", 0.4f, [noise](std::vector<float>& whoosh) {
        std::mt19937 rng(11);
        float low = 0;
        for (size_t i = 0; i < whoosh.size(); ++i) {
            float t = i / Rate, k = t / 0.4f;
            float cutoff = 0.02f + 0.25f * std::sin(3.14159f * k);  // opens and closes
            // A simple low-pass filter: `low` moves a fraction of the way to each noise sample.
            // The fraction rises from 0.02 to 0.27 at 0.2 seconds and falls back, so the noise
            // brightens and dulls again.
            low += cutoff * (noise(rng) - low);
            whoosh[i] = 0.8f * low * std::sin(3.14159f * k);
        }
    });

    add("win", 1.0f, [](std::vector<float>& win) {
        const int melody[] = {72, 76, 79, 84};
        for (int n = 0; n < 4; ++n) {
            // The first three notes overlap the next by 0.04 seconds. The last starts at 0.36 and
            // ends at 0.88, inside the one-second clip.
            float length = n == 3 ? 0.52f : 0.16f;
            Note(win, n * 0.12f, length, MidiHz(melody[n]), 0.3f, n == 3 ? 0.3f : 0.1f);
        }
    });

    // Eight seconds of soft chords and a plucked arpeggio; every note ends inside the loop, so it repeats cleanly.
    add("music_loop", 8.0f, [](std::vector<float>& music) {
        const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
        for (int c = 0; c < 4; ++c) {
            float start = c * 2.0f;
            for (int k = 0; k < 3; ++k) {
                float hz = MidiHz(chords[c][k]);
                size_t first = static_cast<size_t>(start * Rate);
                for (size_t i = 0; i < static_cast<size_t>(2.0f * Rate) && first + i < music.size(); ++i) {
                    float t = i / Rate;
                    float env = std::sin(3.14159f * t / 2.0f);  // swells and fades within its two seconds
                    music[first + i] += 0.05f * env * std::sin(TwoPi * hz * t);
                }
            }
            // The eight steps cycle through the chord's three notes an octave higher. The last
            // starts at 1.75 and ends at 1.99 seconds, before the next chord.
            for (int step = 0; step < 8; ++step)
                Note(music, start + step * 0.25f, 0.24f, MidiHz(chords[c][step % 3] + 12), 0.06f, 0.08f);
        }
    });
}

}  // namespace engine
