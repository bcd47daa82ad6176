/*
 * Gives the enumerator name of a frame kind as text.
 */
#include "Utilities/FrameType.h"

namespace parlor {

const char* ToString(FrameType type) {
    switch (type) {
        case FrameType::TopLeft: return "TopLeft";
        case FrameType::TopRight: return "TopRight";
        case FrameType::BottomLeft: return "BottomLeft";
        case FrameType::BottomRight: return "BottomRight";
        case FrameType::Top: return "Top";
        case FrameType::Bottom: return "Bottom";
        case FrameType::Left: return "Left";
        case FrameType::Right: return "Right";
    }
    // Reached only by a value outside the enumerators; a new kind needs its own case above or it
    // ends here too.
    return "?";
}

}  // namespace parlor
