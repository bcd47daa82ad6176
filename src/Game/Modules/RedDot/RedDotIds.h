#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parlor {

// The red-dot ids in use. A mastery badge id is
//   "profile.mastery_badges.<rank index>.<game>"
// with the rank index in decimal and the game as its enumeration name, so that one rank of every
// game, or every badge, can be cleared as a group.
struct RedDotIds {
    static constexpr const char* Profile = "profile";
    static constexpr const char* ProfileMasteryBadges = "profile.mastery_badges";

    // The group of every badge of one rank.
    static std::string MasteryBadgeRank(std::int32_t rankIndex);
    // One rank reached in one mini-game.
    static std::string MasteryBadge(std::int32_t rankIndex, std::string_view game);
    // A badge id back into its rank and game (the game may hold further dots). On false the rank
    // is -1 and the game none; a rank-only group id does not parse.
    static bool TryParseMasteryBadge(std::string_view id, std::int32_t& rankIndex, std::optional<std::string>& game);
};

}  // namespace parlor
