#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace parlor {

// Finds the pictures a player would see missing: a visible interface image that is a plain white
// block where a picture belongs (the placeholder a sprite that never loaded leaves), or any
// image or world sprite whose sprite the library does not know (drawn magenta), or a framed
// sprite (one with a slice border) drawn whole at more than twice its size, corners and all.
class PictureCheck {
public:
    // One line per missing picture, naming the object by its path; empty when every visible
    // image has its picture. `window` is the frame's size in pixels; images wholly outside it,
    // faded out or smaller than `minimumSide` pixels (lines, dots) are not looked at.
    static std::vector<std::string> MissingPictures(engine::Engine& engine, engine::Vector2 window, float minimumSide);
};

}  // namespace parlor
