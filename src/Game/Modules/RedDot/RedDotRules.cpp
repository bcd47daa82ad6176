/*
 * Matches dotted ids against a group, with IsUnder as the single test behind the any and count
 * queries.
 */
#include "Game/Modules/RedDot/RedDotRules.h"

#include <algorithm>

namespace parlor {

bool RedDotRules::IsUnder(std::string_view id, std::string_view group) {
    if (id.empty() || group.empty()) return false;
    if (!id.starts_with(group)) return false;
    // The size test comes first so that an exact match never reads past the end. For group "a",
    // index 1 of "a.b" is the separator, but in "ab" it is 'b'.
    return id.size() == group.size() || id[group.size()] == Separator;
}

bool RedDotRules::HasAnyUnder(const std::vector<std::string>& entries, std::string_view group) {
    return std::ranges::any_of(entries, [group](const std::string& id) { return IsUnder(id, group); });
}

std::int32_t RedDotRules::CountUnder(const std::vector<std::string>& entries, std::string_view group) {
    return static_cast<std::int32_t>(
        std::ranges::count_if(entries, [group](const std::string& id) { return IsUnder(id, group); }));
}

}  // namespace parlor
