#pragma once

#include <cstdint>

namespace parlor::columnsort {

// How a hidden piece looks; the views choose it, the level record does not store it.
enum class RodHiddenItem : std::int32_t {
    Box = 0,
};

}  // namespace parlor::columnsort
