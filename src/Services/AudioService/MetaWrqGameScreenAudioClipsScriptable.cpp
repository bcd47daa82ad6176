/*
 * Draws a background track at random from the scene's list, so two reads in a row can give
 * different tracks.
 */
#include "Services/AudioService/MetaWrqGameScreenAudioClipsScriptable.h"

#include "engine/core/Random.h"

namespace parlor {

MetaWrqGameScreenAudioClipsScriptable::Clip MetaWrqGameScreenAudioClipsScriptable::BackgroundMusic() const {
    if (backgroundMusics.empty()) return nullptr;
    return backgroundMusics[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(backgroundMusics.size())))];
}

}  // namespace parlor
