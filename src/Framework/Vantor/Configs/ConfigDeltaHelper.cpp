/*
 * Holds the parts of the list delta that do not depend on the element type: reading an operation's
 * members and logging the ones it skips.
 */
#include "Framework/Vantor/Configs/ConfigDeltaHelper.h"

#include <fmt/format.h>

#include "Utilities/Logging/ELog.h"

namespace parlor {

std::string ConfigDeltaHelper::ReadAction(const nlohmann::json& operation) {
    const auto it = operation.find("$action");
    if (it == operation.end() || it->is_null()) return {};
    // A non-string such as 3 becomes the text "3", matches no action and is logged as unknown.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::int32_t ConfigDeltaHelper::ReadIndex(const nlohmann::json& operation) {
    const auto it = operation.find("$index");
    // The -1 fails the caller's index >= 0 test, so a missing index is logged as out of range.
    if (it == operation.end()) return -1;
    std::int32_t index = -1;
    try {
        FieldJson::Read(*it, index);
    } catch (const FieldJsonError& e) {
        throw e.Within("$index");
    }
    return index;
}

void ConfigDeltaHelper::LogOutOfRange(const char* action, std::int32_t index, std::size_t count) {
    ELog::LogError(fmt::format("[VTConfigDeltaHelper] '{}' index {} out of range (count: {})", action, index, count));
}

void ConfigDeltaHelper::LogUnknownAction(const std::string& action) {
    ELog::LogError("[VTConfigDeltaHelper] Unknown $action '" + action + "'");
}

}  // namespace parlor
