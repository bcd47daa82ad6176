/*
 * Answers from the override when one is set, otherwise from the build's track.
 */
#include "DevOps/DevelopmentBuild.h"

#include "DevOps/BuildProperties.h"

namespace parlor {

namespace {
std::optional<bool>& Override() {
    static std::optional<bool> value;
    return value;
}
}  // namespace

bool DevelopmentBuild::IsActive() {
    // Tests whether a value is present, not what it is, so an override of false counts.
    if (Override()) return *Override();
    return BuildProperties::Default().BuildTrack == BuildTrack::Dev;
}

void DevelopmentBuild::SetOverride(std::optional<bool> isDevelopmentBuild) { Override() = isDevelopmentBuild; }

}  // namespace parlor
