/*
 * Draws voice ids from one atomic counter shared by all backends and threads, starting at 1
 * because 0 means no voice.
 */
#include "engine/audio/IAudioBackend.h"

#include <atomic>

namespace engine {

VoiceId IAudioBackend::NewVoiceId() {
    static std::atomic<VoiceId> next{1};
    return next++;
}

}  // namespace engine
