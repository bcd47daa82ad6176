#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace parlor {

// A per-level analytics value: a whole number or a text.
using AnalyticsValue = std::variant<std::int64_t, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

}  // namespace parlor
