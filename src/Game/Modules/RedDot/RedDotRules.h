#pragma once

#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace parlor {

// Red-dot ids form a tree of '.'-separated segments: an id lies under a group when it equals the
// group or continues it after a separator, so "a.b" lies under "a" but "ab" does not.
struct RedDotRules {
    static constexpr char Separator = '.';

    // False when either is empty; ordinal, case-sensitive.
    static bool IsUnder(std::string_view id, std::string_view group);
    static bool HasAnyUnder(const std::vector<std::string>& entries, std::string_view group);
    static std::int32_t CountUnder(const std::vector<std::string>& entries, std::string_view group);
    // The entries under the group, lazily and in their order; `entries` must outlive the view.
    static auto EntriesUnder(const std::vector<std::string>& entries, std::string_view group) {
        return entries | std::views::filter([group](const std::string& id) { return IsUnder(id, group); });
    }
};

}  // namespace parlor
