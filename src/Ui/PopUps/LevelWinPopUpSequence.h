#pragma once

#include <utility>

#include "engine/tween/Sequence.h"

namespace parlor {

class LevelWinPopUpView;

// The win pop-up's timed sequence, built once the logo has played: the star grows with the
// slider, the daily goals play when nothing was unlocked, the star flies into the slider and
// advances it, then the gift slot. The second sequence, paused until the presenter resumes it,
// shows the stars still needed or the unlock celebration and its choice, the buttons and the
// hands, and marks the view's sequence ended. Both are linked to the view.
class LevelWinPopUpSequence {
public:
    // Until the gift slot, and from it.
    static std::pair<engine::Sequence, engine::Sequence> Build(LevelWinPopUpView& owner);
};

}  // namespace parlor
