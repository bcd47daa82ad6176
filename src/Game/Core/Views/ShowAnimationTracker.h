#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"

namespace parlor {

// Lets the game wait for the entrance animations it last tracked.
class ShowAnimationTracker {
public:
    // A new signal, completed once every animation has ended, failed ones included.
    void Track(std::vector<engine::Task<void>> animations);
    // The signal's task; already complete when nothing was tracked.
    engine::Task<void> Wait() const;

private:
    std::unique_ptr<engine::TaskCompletionSource<void>> _completionSource;
};

}  // namespace parlor
