#pragma once

#include <string>

namespace parlor {

class BuildProperties;

// The asset "BuildProperties" as the build generated it (BuildPropertiesAsset.cpp.in).
class BuildPropertiesAsset {
public:
    // Fills the fields the build sets; false when the build set none.
    static bool TryLoad(BuildProperties& properties);
    static std::string ApplicationVersion();
};

}  // namespace parlor
