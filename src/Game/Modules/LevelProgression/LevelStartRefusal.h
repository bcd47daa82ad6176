#pragma once

#include <string>
#include <string_view>

#include "Game/Core/MiniGameType.h"

namespace parlor {

class ContextBase;

// What the player sees when a play button's level is refused for anything but missing lives:
// the reason goes to the log, and a pop-up says the level cannot start, over a menu that stays
// usable (nothing was taken or changed).
struct LevelStartRefusal {
    static constexpr const char* Description = "This level cannot start.";

    // Logs "<source> <game> cannot start: <reason>" as an error and opens the error pop-up.
    static void Tell(ContextBase& context, MiniGameType game, std::string_view reason, std::string_view source);
};

}  // namespace parlor
