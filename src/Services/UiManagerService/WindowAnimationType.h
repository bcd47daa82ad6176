/*
 * Lists the animations a screen's show or hide can ask for.
 */
#pragma once

#include <cstdint>

namespace parlor {

enum class WindowAnimationType : std::int32_t {
    None = 0,
    Fade = 1,
    Scale = 2,
    SlideUp = 3,
    Custom = 4,
};

}  // namespace parlor
