#pragma once

#include <string>

namespace parlor {

// Why the back end gave a flag its value: the kind of change as the back end names it
// ("UNKNOWN", "FLAG_VARIANT", "LIVE_EVENT", "EXPERIMENT"), the change's name and its variant.
struct RemoteConfigChangeReason {
    std::string Name;
    std::string Type;
    std::string VariantName;

    friend bool operator==(const RemoteConfigChangeReason&, const RemoteConfigChangeReason&) = default;
};

}  // namespace parlor
