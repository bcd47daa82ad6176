#pragma once

namespace parlor::columnsort {

// Which curve a flight's vertical part follows: towards a higher, a lower or an equal fly point.
enum class FlyCurveType {
    Up = 0,
    Down = 1,
    Same = 2,
};

}  // namespace parlor::columnsort
