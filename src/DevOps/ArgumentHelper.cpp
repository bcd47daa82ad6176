/*
 * Holds one process-wide copy of the command line and searches it from the front on each lookup.
 */
#include "DevOps/ArgumentHelper.h"

namespace parlor {

namespace {

std::vector<std::string>& Arguments() {
    static std::vector<std::string> arguments;
    return arguments;
}

}  // namespace

void ArgumentHelper::SetCommandLine(std::vector<std::string> arguments) { Arguments() = std::move(arguments); }

void ArgumentHelper::SetCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    // A null entry becomes an empty string, because std::string must not be constructed from null.
    for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
    SetCommandLine(std::move(arguments));
}

std::string ArgumentHelper::GetCLIArgument(std::string_view key) {
    const auto& arguments = Arguments();
    // Adding to i avoids size() - 1, which would wrap for an empty list. A key in last place has
    // no value and is not matched.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == key) return arguments[i + 1];
    return {};
}

bool ArgumentHelper::TryGetCLIArgument(std::string_view key, std::string& value) {
    value = GetCLIArgument(key);
    return !value.empty();
}

}  // namespace parlor
