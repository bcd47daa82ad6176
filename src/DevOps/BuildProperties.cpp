/*
 * Loads the build's facts once and formats the version line from them.
 */
#include "DevOps/BuildProperties.h"

#include <memory>

#include "DevOps/BuildPropertiesAsset.h"

namespace parlor {

const BuildProperties& BuildProperties::Default() {
    static const std::unique_ptr<const BuildProperties> instance = [] {
        auto loaded = std::make_unique<BuildProperties>();
        // A failed load may have filled some fields already, so they are all put back to defaults.
        if (!BuildPropertiesAsset::TryLoad(*loaded)) *loaded = BuildProperties{};
        return std::unique_ptr<const BuildProperties>(std::move(loaded));
    }();
    return *instance;
}

std::string BuildProperties::ApplicationVersion() { return BuildPropertiesAsset::ApplicationVersion(); }

// Version 0.1.0, build 512, commit abc and name Beta give "0.1.0 (512) [abc] Beta".
std::string BuildProperties::GetFullVersionName() const {
    return ApplicationVersion() + " (" + std::to_string(BuildNumber) + ") [" + CommitHash + "] " + VersionName;
}

}  // namespace parlor
