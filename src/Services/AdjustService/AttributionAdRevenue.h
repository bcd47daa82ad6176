/*
 * Plain record of one ad-revenue report, with optional network, unit and placement; AttributionSdk
 * queues it by value, and equality compares it field by field.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace parlor {

// One ad-revenue report for the attribution SDK.
struct AttributionAdRevenue {
    std::string Source;
    double Revenue = 0.0;
    std::string Currency;
    std::optional<std::string> Network;
    std::optional<std::string> AdUnit;
    std::optional<std::string> Placement;
    std::vector<std::pair<std::string, std::string>> CallbackParameters;

    bool operator==(const AttributionAdRevenue&) const = default;
};

}  // namespace parlor
