#pragma once

namespace parlor {

// The ids of the screen-stack screens and popups, each equal to its name: the keys their window
// templates are registered and their screens opened under.
struct ScreenIds {
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* GameItemTutorialPopUp = "GameItemTutorialPopUp";
    static constexpr const char* PlayOnPopUp = "PlayOnPopUp";
    static constexpr const char* PlayOnAreYouSurePopUp = "PlayOnAreYouSurePopUp";
    static constexpr const char* LosePopUp = "LosePopUp";
};

}  // namespace parlor
