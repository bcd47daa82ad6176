/*
 * Builds and parses mastery badge ids, using the same separator as the group rules so that a rank
 * id is a group holding its badges.
 */
#include "Game/Modules/RedDot/RedDotIds.h"

#include <charconv>

#include "Game/Modules/RedDot/RedDotRules.h"

namespace parlor {

std::string RedDotIds::MasteryBadgeRank(std::int32_t rankIndex) {
    // Rank 2 gives "profile.mastery_badges.2".
    return std::string(ProfileMasteryBadges) + RedDotRules::Separator + std::to_string(rankIndex);
}

std::string RedDotIds::MasteryBadge(std::int32_t rankIndex, std::string_view game) {
    return MasteryBadgeRank(rankIndex) + RedDotRules::Separator + std::string(game);
}

bool RedDotIds::TryParseMasteryBadge(std::string_view id, std::int32_t& rankIndex, std::optional<std::string>& game) {
    rankIndex = -1;
    game.reset();
    const std::string prefix = std::string(ProfileMasteryBadges) + RedDotRules::Separator;
    if (!id.starts_with(prefix)) return false;
    const std::string_view rest = id.substr(prefix.size());
    const std::size_t dot = rest.find(RedDotRules::Separator);
    // Neither part may be empty: after the prefix, "2", ".x" and "2." all fail, while "2.x"
    // passes.
    if (dot == std::string_view::npos || dot < 1 || dot + 1 >= rest.size()) return false;
    const std::string_view rankText = rest.substr(0, dot);
    std::int32_t rank = 0;
    const char* last = rankText.data() + rankText.size();
    const auto [end, error] = std::from_chars(rankText.data(), last, rank);
    // The whole rank text must be a number that fits: "2x" stops early and an overflow sets the
    // error. The outputs are assigned after this point, so a failure keeps their reset values.
    if (error != std::errc{} || end != last) return false;
    rankIndex = rank;
    game = std::string(rest.substr(dot + 1));
    return true;
}

}  // namespace parlor
