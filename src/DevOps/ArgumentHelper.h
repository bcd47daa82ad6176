#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace parlor {

// Reads values from the process's command line ("-buildNumber 512").
class ArgumentHelper {
public:
    // The process's arguments, program name first; the executable sets them at start.
    static void SetCommandLine(std::vector<std::string> arguments);
    static void SetCommandLine(int argc, const char* const* argv);

    // The argument after the first one equal to `key` (exact, case-sensitive) that has one
    // after it; empty otherwise.
    static std::string GetCLIArgument(std::string_view key);
    // Whether GetCLIArgument(key) is non-empty.
    static bool TryGetCLIArgument(std::string_view key, std::string& value);
};

}  // namespace parlor
