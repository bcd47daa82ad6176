#pragma once

#include <string_view>

namespace parlor {

// A level solver's answer: a winning line found, none after every reachable board was tried, or
// a limit ended the search first.
enum class SolverStatus { Solved, Unsolvable, Unknown };

// "solved", "unsolvable" or "unknown", as the level tools print it.
constexpr std::string_view SolverStatusName(SolverStatus status) {
    switch (status) {
        case SolverStatus::Solved: return "solved";
        case SolverStatus::Unsolvable: return "unsolvable";
        case SolverStatus::Unknown: return "unknown";
    }
    return "unknown";
}

}  // namespace parlor
