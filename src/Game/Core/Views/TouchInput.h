#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace parlor {

// The touches of the engine's current event system; none without one.
struct TouchInput {
    struct Touch {
        int Id = 0;
        engine::Input::TouchPhase Phase = engine::Input::TouchPhase::Stationary;
        engine::Vector2 Position;
        // Whether the finger is over a button of the UI now (a picture such as a tutorial's
        // overlay lets the board have it).
        bool OverUi = false;
    };
    // The fingers down this frame, lowest id first.
    static std::vector<Touch> Touches();
    static int ActiveCount();
    // The lowest-numbered active pointer's position; (0, 0) without one.
    static engine::Vector2 MainPointerPosition();
    // Presses of any pointer so far, and where the latest pressed pointer is (or was let go).
    static unsigned long PressCount();
    static engine::Vector2 LastPressedPosition();
    // Whether the latest press went to a button of the UI (a HUD booster, say): such a press is
    // the button's, not the board's.
    static bool LastPressOnButton();
};

}  // namespace parlor
