#pragma once

#include <string>
#include <vector>

#include "Utilities/Logging/IVerboseLoggingSettings.h"

namespace parlor {

// The verbose filter as set up by the team: everything, or the listed files, categories and
// members.
class VerboseLoggingSettings final : public IVerboseLoggingSettings {
public:
    bool allowAll = false;
    std::vector<std::string> verboseFilePaths;
    std::vector<std::string> verboseCategories;
    std::vector<std::string> verboseMembers;

    bool AllowAll() const override { return allowAll; }
    const std::vector<std::string>& VerboseFilePaths() const override { return verboseFilePaths; }
    const std::vector<std::string>& VerboseCategories() const override { return verboseCategories; }
    const std::vector<std::string>& VerboseMembers() const override { return verboseMembers; }
};

}  // namespace parlor
