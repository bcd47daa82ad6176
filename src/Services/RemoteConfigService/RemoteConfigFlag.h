#pragma once

#include <string>
#include <vector>

namespace parlor {

// One feature flag of the live-operations back end, as far as config overrides read it.
struct RemoteConfigFlag {
    std::string Name;
    std::string Value;  // for a "ConfigOverride" flag: the text of a JSON array of override elements
    std::vector<std::string> Labels;
};

}  // namespace parlor
