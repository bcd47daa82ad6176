/*
 * Decides whether a name needs sending by comparing stamps, where an empty stamp means there is
 * nothing to send.
 */
#include "Game/Modules/PlayerProfile/PlayerNameSyncRules.h"

namespace parlor {

std::string PlayerNameSyncRules::BuildSyncStamp(std::string_view name, bool isCustomName) {
    if (name.empty()) return {};
    return GetNameType(isCustomName) + ":" + std::string(name);
}

bool PlayerNameSyncRules::ShouldSync(std::string_view name, bool isCustomName,
                                     const std::optional<std::string>& lastSyncedStamp) {
    const std::string stamp = BuildSyncStamp(name, isCustomName);
    if (stamp.empty()) return false;
    // "default:Anna" and "custom:Anna" differ, so a change of type alone is sent.
    return !lastSyncedStamp || *lastSyncedStamp != stamp;
}

}  // namespace parlor
