#pragma once

#include <string_view>

namespace parlor {

// What ended a solver's search that answered unknown.
enum class SearchLimit { None, StateBudget, MaxDepth, MemoryBudget, Stopped };

// "board budget", "depth limit", "memory limit" or "stopped"; empty for None.
std::string_view SearchLimitName(SearchLimit limit);

}  // namespace parlor
