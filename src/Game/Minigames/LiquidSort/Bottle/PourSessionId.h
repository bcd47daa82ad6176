#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace parlor::liquidsort {

// Names one pour session; valid ids are 1, 2, 3 … in the order they were made in the process.
struct PourSessionId {
    int Value = 0;

    static PourSessionId Create();
    // Back to 0, with the process's other state.
    static void ResetCounter();

    bool IsValid() const { return Value > 0; }
    std::string ToString() const { return "Session#" + std::to_string(Value); }
    bool operator==(const PourSessionId&) const = default;
};

}  // namespace parlor::liquidsort

template <>
struct std::hash<parlor::liquidsort::PourSessionId> {
    size_t operator()(const parlor::liquidsort::PourSessionId& id) const noexcept { return std::hash<int>()(id.Value); }
};
