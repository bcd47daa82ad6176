#include "Game/Minigames/TripleMatch/Views/TRMAudioClips.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Game/Minigames/Common/SynthTone.h"

namespace parlor::triplematch {

namespace {

std::vector<TRMAudioClips::Clip> Set(const char* name, float seconds, std::initializer_list<float> pitches, float glide, float decay,
                                     float gain) {
    std::vector<TRMAudioClips::Clip> clips;
    for (const float hz : pitches)
        clips.push_back(SynthTone(std::string(name) + "_" + std::to_string(clips.size()), seconds, hz, glide, decay, gain));
    return clips;
}

}  // namespace

std::vector<TRMAudioClips::Clip> TRMAudioClips::Select() {
    // A short pluck as the finger picks an item.
    static const std::vector<Clip> clips = Set("triple_match_select", 0.12f, {880, 988, 1046}, 1.0f, 0.04f, 0.35f);
    return clips;
}

std::vector<TRMAudioClips::Clip> TRMAudioClips::Collect() {
    // The same pitch sweeping up as the item leaves the pile.
    static const std::vector<Clip> clips = Set("triple_match_collect", 0.22f, {880, 988, 1046}, 1.5f, 0.09f, 0.3f);
    return clips;
}

std::vector<TRMAudioClips::Clip> TRMAudioClips::LandOnTray() {
    // A low knock on the pad.
    static const std::vector<Clip> clips = Set("triple_match_land", 0.14f, {330, 370, 294}, 0.8f, 0.035f, 0.45f);
    return clips;
}

std::vector<TRMAudioClips::Clip> TRMAudioClips::Merge() {
    // A bright rising chime for three of a kind.
    static const std::vector<Clip> clips = Set("triple_match_merge", 0.5f, {1318, 1397, 1568}, 1.25f, 0.2f, 0.3f);
    return clips;
}

}  // namespace parlor::triplematch
