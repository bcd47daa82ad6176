#include "Game/Minigames/ArrowsAway/Views/ARAAudioClips.h"

#include <string>

#include "Game/Minigames/Common/SynthTone.h"

namespace parlor::arrowsaway {

ARAAudioClips::Clip ARAAudioClips::BuildingLevel() {
    // A soft rising hum, looped while the lines grow in.
    static const Clip clip = SynthTone("arrows_away_building", 0.4f, 220, 1.5f, 0.35f, 0.2f);
    return clip;
}

ARAAudioClips::Clip ARAAudioClips::ArrowFail() {
    // A low thud falling away as the arrow hits its blocker.
    static const Clip clip = SynthTone("arrows_away_fail", 0.18f, 196, 0.6f, 0.06f, 0.45f);
    return clip;
}

ARAAudioClips::Clip ARAAudioClips::LevelComplete() {
    static const Clip clip = SynthTone("arrows_away_complete", 0.6f, 1046, 1.5f, 0.25f, 0.3f);
    return clip;
}

std::vector<ARAAudioClips::Clip> ARAAudioClips::Swooshes() {
    // Quick upward sweeps, a little apart in pitch.
    static const std::vector<Clip> clips = [] {
        std::vector<Clip> set;
        for (const float hz : {520.0f, 600.0f, 680.0f})
            set.push_back(SynthTone("arrows_away_swoosh_" + std::to_string(set.size()), 0.15f, hz, 2.0f, 0.05f, 0.3f));
        return set;
    }();
    return clips;
}

}  // namespace parlor::arrowsaway
