#pragma once

#include <string>

namespace parlor::capturecat {

class CaptureCatModelContainer;

// What the targeted boosters ask of the level before they look for targets: it is playing and
// its clock has started.
struct CtcBoosterReadiness {
    static constexpr const char* TimerNotStartedMessage = "Level timer not started";

    // The reason when the level is not ready, else empty.
    static std::string Check(const CaptureCatModelContainer& container);
};

}  // namespace parlor::capturecat
