#pragma once

#include <cstdint>

namespace parlor::closetsort {

// The casing a hidden item is drawn in; a box is the only one.
enum class HiddenGameItemType : std::int32_t {
    Box = 0,
};

}  // namespace parlor::closetsort
