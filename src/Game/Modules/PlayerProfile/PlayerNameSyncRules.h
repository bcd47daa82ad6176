#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlor {

// What the name sync sends and remembers: the stamp is the name type, ':' and the name.
class PlayerNameSyncRules {
public:
    static constexpr const char* NameTypeCustom = "custom";
    static constexpr const char* NameTypeDefault = "default";

    static std::string GetNameType(bool isCustomName) { return isCustomName ? NameTypeCustom : NameTypeDefault; }
    // Empty for an empty name.
    static std::string BuildSyncStamp(std::string_view name, bool isCustomName);
    // A name whose stamp differs from the last one sent; never an empty name.
    static bool ShouldSync(std::string_view name, bool isCustomName, const std::optional<std::string>& lastSyncedStamp);
};

}  // namespace parlor
