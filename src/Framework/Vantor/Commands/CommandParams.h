#pragma once

#include <cstddef>
#include <functional>

namespace parlor {

// The hash of a command's parameter record: its field values combined; 1 for a record without
// fields. Stable within one run, which is all the command table needs.
template <class... T>
std::size_t HashCommandParams(const T&... values) {
    if constexpr (sizeof...(T) == 0) {
        return 1;
    } else {
        std::size_t seed = 17;
        ((seed ^= std::hash<T>{}(values) + static_cast<std::size_t>(0x9e3779b97f4a7c15ull) + (seed << 6) + (seed >> 2)), ...);
        return seed;
    }
}

}  // namespace parlor

// Inside a command's parameter record: equality over all fields and a hash over the listed ones.
//   struct Params { int Rod = 0; PARLOR_COMMAND_PARAMS(Params, Rod) };
#define PARLOR_COMMAND_PARAMS(Type, ...)          \
    bool operator==(const Type&) const = default; \
    std::size_t Hash() const { return ::parlor::HashCommandParams(__VA_ARGS__); }
