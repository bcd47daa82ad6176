#pragma once

#include <optional>
#include <string>

namespace parlor {

// The install's attribution as the attribution SDK hands it over; any value may be missing.
struct AttributionData {
    std::optional<std::string> TrackerToken;
    std::optional<std::string> TrackerName;
    std::optional<std::string> Network;
    std::optional<std::string> Campaign;
    std::optional<std::string> Adgroup;
    std::optional<std::string> Creative;
    std::optional<std::string> ClickLabel;
    std::optional<std::string> FbInstallReferrer;
};

}  // namespace parlor
