#pragma once

namespace parlor {

// The ids of the classic screens and popups, each equal to its name: the keys their window
// templates are registered and their screens opened under. The boot and transition screens report
// "Boot" and "Transition", which are not here: they never go on the screen stack.
struct ScreenIds {
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* GameMenu = "GameMenu";
    static constexpr const char* PopUp = "PopUp";
    static constexpr const char* ErrorPopUp = "ErrorPopUp";
    static constexpr const char* LevelLosePopUp = "LevelLosePopUp";
    static constexpr const char* LevelWinPopUp = "LevelWinPopUp";
    static constexpr const char* LevelQuitPopUp = "LevelQuitPopUp";
    static constexpr const char* AreYouSurePopUp = "AreYouSurePopUp";
    static constexpr const char* LevelGoalsPopUp = "LevelGoalsPopUp";
    static constexpr const char* GameMenuSettingsPopUp = "GameMenuSettingsPopUp";
    static constexpr const char* GameMenuSettingsScreen = "GameMenuSettingsScreen";
    static constexpr const char* MainMenuSettingsPopUp = "MainMenuSettingsPopUp";
    static constexpr const char* NewRecipyPopUp = "NewRecipyPopUp";
    static constexpr const char* RecipySelectionPopUp = "RecipySelectionPopUp";
    static constexpr const char* DayCompletedPopUp = "DayCompletedPopUp";
    static constexpr const char* JoinFacebookPopUp = "JoinFacebookPopUp";
    static constexpr const char* GameItemTutorialPopUp = "GameItemTutorialPopUp";
    static constexpr const char* LivesCenterPopUp = "LivesCenterPopUp";
    static constexpr const char* ShopPopUp = "ShopPopUp";
    static constexpr const char* PlayOnPopUp = "PlayOnPopUp";
    static constexpr const char* PlayOnAreYouSurePopUp = "PlayOnAreYouSurePopUp";
    static constexpr const char* StartMinigamePopUp = "StartMinigamePopUp";
    static constexpr const char* LivesGiftPopUp = "LivesGiftPopUp";
    static constexpr const char* BuyBoosterPopUp = "BuyBoosterPopUp";
    static constexpr const char* RateUsPopUp = "RateUsPopUp";

    // Every id above, in this order.
    static constexpr const char* All[] = {
        MainMenu, GameMenu, PopUp, ErrorPopUp, LevelLosePopUp, LevelWinPopUp, LevelQuitPopUp, AreYouSurePopUp,
        LevelGoalsPopUp, GameMenuSettingsPopUp, GameMenuSettingsScreen, MainMenuSettingsPopUp, NewRecipyPopUp,
        RecipySelectionPopUp, DayCompletedPopUp, JoinFacebookPopUp, GameItemTutorialPopUp, LivesCenterPopUp, ShopPopUp,
        PlayOnPopUp, PlayOnAreYouSurePopUp, StartMinigamePopUp, LivesGiftPopUp, BuyBoosterPopUp, RateUsPopUp,
    };
};

}  // namespace parlor
