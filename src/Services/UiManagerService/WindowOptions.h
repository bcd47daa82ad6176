#pragma once

#include <optional>

#include "Services/UiManagerService/WindowAnimationType.h"

namespace parlor {

// The options of one show or hide; an unset value leaves the screen's own setting.
struct WindowOptions {
    std::optional<WindowAnimationType> AnimationType;
    std::optional<float> AnimationDuration;  // seconds
};

}  // namespace parlor
