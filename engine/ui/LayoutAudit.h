#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Engine;

// Looks at what the UI shows this frame the way a player would: a visible label whose text does
// not fit its rectangle (or that runs off the frame), and a visible control whose centre is taken
// by another element. Controls behind a frame-wide raycast blocker (a pop-up's dimmer) are behind
// a modal and not looked at; neither is what a mask clips away.
class LayoutAudit {
public:
    struct Fault {
        std::string what;  // "text" or "button"
        std::string path;  // the object's names from its root
        std::string detail;
    };

    // `frame` is the window size in pixels that the canvases were laid out for.
    static std::vector<Fault> Check(Engine& engine, Vector2 frame);
    static std::string Describe(const Fault& fault);
};

}  // namespace engine
