#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace parlor {

// A tone gliding from `hz` by `glide` over the clip, with a soft attack and an exponential tail
// of `decay` seconds; synthesized when first played.
std::shared_ptr<const engine::AudioClip> SynthTone(const std::string& key, float seconds, float hz, float glide, float decay, float gain);

}  // namespace parlor
