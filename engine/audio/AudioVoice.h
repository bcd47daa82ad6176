#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"

namespace engine {

// One clip playing in a backend. Its position follows the engine's frame time, so it ends
// after the clip's length divided by its pitch.
struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    AudioGroup group = AudioGroup::Sfx;
    float volume = 1;  // after the mixer
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    float position = 0;  // seconds into the clip

    // Moves the position on by dt seconds; false once a clip that does not loop has ended.
    bool Advance(float dt) {
        if (paused) return true;
        position += dt * pitch;
        float length = clip ? clip->Length() : 0;
        if (position < length) return true;
        if (!loop || length <= 0) return false;
        while (position >= length) position -= length;
        return true;
    }
};

}  // namespace engine
