#pragma once

#include <string_view>

namespace engine {

// Mixer groups; every group but Master feeds Master.
enum class AudioGroup { Master, Music, Sfx, SfxBoosted };

constexpr std::string_view AudioGroupName(AudioGroup group) {
    switch (group) {
        case AudioGroup::Master: return "Master";
        case AudioGroup::Music: return "Music";
        case AudioGroup::Sfx: return "Sfx";
        case AudioGroup::SfxBoosted: return "SfxBoosted";
    }
    return "";
}

}  // namespace engine
