#pragma once

#include <string>
#include <vector>

namespace parlor {

// Which verbose messages pass: all of them, or those whose caller file, category or member is
// listed (exact matches).
class IVerboseLoggingSettings {
public:
    virtual ~IVerboseLoggingSettings() = default;
    virtual bool AllowAll() const = 0;
    virtual const std::vector<std::string>& VerboseFilePaths() const = 0;
    virtual const std::vector<std::string>& VerboseCategories() const = 0;
    virtual const std::vector<std::string>& VerboseMembers() const = 0;
};

}  // namespace parlor
