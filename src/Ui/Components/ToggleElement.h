#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace parlor {

// One graphic that follows a toggle's state: its sprite, and its colour when applyColor is set.
struct ToggleElement {
    struct Color32 {
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
    };

    engine::Ref<engine::Image> target;
    std::string active;    // sprite while on
    std::string inactive;  // sprite while off
    bool applyColor = false;
    Color32 activeColor;
    Color32 inactiveColor;
};

}  // namespace parlor
