#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Clips by key. Until real sound files exist it synthesizes the game's set: "click", "pop",
// "chime", "whoosh", "win" and the looping "music_loop".
class AudioClipLibrary {
public:
    explicit AudioClipLibrary(bool synthesize = true);

    // Null (with an "AudioClipMissing" log, once per key) for an unknown key.
    std::shared_ptr<const AudioClip> Get(std::string_view key) const;
    bool Has(std::string_view key) const { return _clips.find(key) != _clips.end(); }
    std::vector<std::string> Keys() const;
    void Add(std::shared_ptr<const AudioClip> clip);

    static constexpr int SampleRate = 44100;

private:
    void Synthesize();

    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
    mutable std::set<std::string, std::less<>> _reportedMissing;
};

}  // namespace engine
