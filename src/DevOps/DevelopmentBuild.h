#pragma once

#include <optional>

namespace parlor {

// Whether this build carries the development tools (reset of the save and the like): builds of
// the Dev track do; every other track is a release build. Tests may pretend either way.
class DevelopmentBuild {
public:
    static bool IsActive();
    // Replaces the build's own answer until reset with std::nullopt.
    static void SetOverride(std::optional<bool> isDevelopmentBuild);
};

}  // namespace parlor
