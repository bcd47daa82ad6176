#pragma once

namespace parlor {

// Parameter type of widgets that take no parameters; a fresh instance is their parameter record.
struct VoidType {
    friend constexpr bool operator==(const VoidType&, const VoidType&) = default;
};

}  // namespace parlor
