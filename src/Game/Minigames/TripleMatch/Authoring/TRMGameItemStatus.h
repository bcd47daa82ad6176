#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Game/Minigames/TripleMatch/Authoring/TRMEnumNames.h"

namespace parlor::triplematch {

// Where the art of an item kind stands in the art pipeline.
enum class TRMGameItemStatus : std::int32_t { Done = 0, Retouch = 1, ToDo = 2, InProgress = 3, Removed = 4 };

inline constexpr std::array<std::string_view, 5> TRMGameItemStatusNames{"Done", "Retouch", "ToDo", "InProgress", "Removed"};

// The member's name; empty for a value that names none.
constexpr std::string_view TRMGameItemStatusName(TRMGameItemStatus value) { return EnumName(TRMGameItemStatusNames, value); }
constexpr std::optional<TRMGameItemStatus> TRMGameItemStatusFromName(std::string_view text) {
    return EnumFromName<TRMGameItemStatus>(TRMGameItemStatusNames, text);
}

}  // namespace parlor::triplematch
