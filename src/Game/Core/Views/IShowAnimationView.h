#pragma once

#include "engine/async/Task.h"

namespace parlor {

// A view with an entrance animation; the game waits for all of them before the first tutorial step.
class IShowAnimationView {
public:
    virtual ~IShowAnimationView() = default;
    virtual engine::Task<void> WaitForShowAnimation() = 0;
};

}  // namespace parlor
