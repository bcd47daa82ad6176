#pragma once

#include "Ui/Timeline/UIFizzletMixerBehaviour.h"

namespace parlor {

// A timeline track bound to a particle effect of the UI; its clips say when the effect runs.
class UIFizzletTrack {
public:
    // One mixer input per clip.
    UIFizzletMixerBehaviour CreateTrackMixer(int inputCount) const { return UIFizzletMixerBehaviour(inputCount); }
};

}  // namespace parlor
