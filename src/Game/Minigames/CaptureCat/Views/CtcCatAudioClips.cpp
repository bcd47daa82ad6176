/*
 * Builds three short tones at different pitches on the first call; later calls copy the list but
 * share its clips, named ctc_cat_fall_0 to ctc_cat_fall_2.
 */
#include "Game/Minigames/CaptureCat/Views/CtcCatAudioClips.h"

#include <string>

#include "Game/Minigames/Common/SynthTone.h"

namespace parlor::capturecat {

std::vector<CtcCatAudioClips::Clip> CtcCatAudioClips::Fall() {
    static const std::vector<Clip> clips = [] {
        std::vector<Clip> made;
        for (const float hz : {440.0f, 392.0f, 494.0f})
            made.push_back(SynthTone("ctc_cat_fall_" + std::to_string(made.size()), 0.35f, hz, 0.55f, 0.08f, 0.35f));
        return made;
    }();
    return clips;
}

}  // namespace parlor::capturecat
