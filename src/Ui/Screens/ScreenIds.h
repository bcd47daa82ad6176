#pragma once

namespace parlor {

// The ids of the screen-stack screens and popups, each equal to its name: the keys their window
// templates are registered and their screens opened under.
struct ScreenIds {
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* GameItemTutorialPopUp = "GameItemTutorialPopUp";
};

}  // namespace parlor
