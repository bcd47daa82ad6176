#pragma once

#include <optional>
#include <string_view>

namespace parlor {

// The requests of the live-operations client, by which the local back end counts and fails them.
enum class LiveOpsOperation {
    Authenticate,
    Refresh,
    Logout,
    GetFlags,
    GetLiveEvents,
    SendEvents,
    UpdateProperties,
    GetExperiments,
};

// "authenticate", "refresh", "logout", "getFlags", "getLiveEvents", "sendEvents",
// "updateProperties", "getExperiments": the names fixtures use.
std::string_view LiveOpsOperationName(LiveOpsOperation operation);
std::optional<LiveOpsOperation> TryParseLiveOpsOperation(std::string_view name);

}  // namespace parlor
