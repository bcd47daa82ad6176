#pragma once

#include <cstdint>

namespace parlor::closetsort {

// Where an item stands in the run of three it vanishes in.
enum class ItemMergeType : std::int32_t { Left = 0, Center = 1, Right = 2, None = 3 };

}  // namespace parlor::closetsort
