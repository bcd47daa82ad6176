#pragma once

#include <optional>

#include "Game/Core/MiniGameType.h"

namespace parlor {

// The curtain shown between game states while a scene loads. A global service.
class ITransitionScreenPresenter {
public:
    virtual ~ITransitionScreenPresenter() = default;

    // Puts the mini-game's icon and text on the curtain (column sort's when none is given).
    virtual void ConfigureForGamePlay(std::optional<MiniGameType> gameType) = 0;
    // Shows or lifts the curtain. With removeBootScreen while the boot screen is still up, showing
    // leaves the boot screen covering the display and lifting removes the boot screen.
    virtual void EnableView(bool isEnabled, bool removeBootScreen, bool animated) = 0;
};

}  // namespace parlor
