#pragma once

#include <string>

namespace parlor {

// One impression as the mediation SDK describes it; revenue in US dollars.
struct AdInfo {
    std::string AdUnitId;
    std::string NetworkName;
    double Revenue = 0.0;
    std::string Placement;
    // "exact", "publisher_defined", "estimated" or whatever the SDK sends.
    std::string RevenuePrecision;
    std::string NetworkPlacement;

    friend bool operator==(const AdInfo&, const AdInfo&) = default;
};

}  // namespace parlor
