#pragma once

#include <string>

#include "Game/Core/MiniGameType.h"

namespace parlor {

// What the transition screens and play footers show of a game: its type, its icon and item
// sprites and a line describing it.
struct TransitionData {
    MiniGameType gameType = MiniGameType::TableSort;
    std::string icon;
    std::string iconItem;
    std::string desc;
};

}  // namespace parlor
