/*
 * Translates between operation values and the names fixtures use, in both directions, from one
 * table, so the two directions cannot disagree.
 */
#include "Services/Satori/LiveOpsOperation.h"

#include <array>
#include <utility>

namespace parlor {

namespace {

// A new enumerator needs a row here and a larger count, or its name reads "unknown".
constexpr std::array<std::pair<LiveOpsOperation, std::string_view>, 8> LiveOpsOperationNames{{
    {LiveOpsOperation::Authenticate, "authenticate"},
    {LiveOpsOperation::Refresh, "refresh"},
    {LiveOpsOperation::Logout, "logout"},
    {LiveOpsOperation::GetFlags, "getFlags"},
    {LiveOpsOperation::GetLiveEvents, "getLiveEvents"},
    {LiveOpsOperation::SendEvents, "sendEvents"},
    {LiveOpsOperation::UpdateProperties, "updateProperties"},
    {LiveOpsOperation::GetExperiments, "getExperiments"},
}};

}  // namespace

std::string_view LiveOpsOperationName(LiveOpsOperation operation) {
    for (const auto& [op, name] : LiveOpsOperationNames)
        if (op == operation) return name;
    return "unknown";
}

// Matching is exact: "getFlags" parses, while "getflags" and the fallback "unknown" give none.
std::optional<LiveOpsOperation> TryParseLiveOpsOperation(std::string_view name) {
    for (const auto& [op, text] : LiveOpsOperationNames)
        if (text == name) return op;
    return std::nullopt;
}

}  // namespace parlor
