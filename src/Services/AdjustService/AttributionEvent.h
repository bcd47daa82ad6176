#pragma once

#include <string>
#include <utility>
#include <vector>

namespace parlor {

// One event for the attribution SDK: its token and its two parameter lists, in the order added.
struct AttributionEvent {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::string Token;
    Parameters CallbackParameters;
    Parameters PartnerParameters;

    bool operator==(const AttributionEvent&) const = default;
};

}  // namespace parlor
