#pragma once

#include "engine/core/Math.h"

namespace parlor {

// A world-space box a tutorial step leaves uncovered by its overlay.
struct TutorialHighlightBounds {
    engine::Vector3 center;
    engine::Vector3 size;
};

}  // namespace parlor
