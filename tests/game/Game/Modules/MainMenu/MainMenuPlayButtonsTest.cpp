/*
 * Checks the main menu's play buttons against the games registered as playable, then follows one
 * button through a won level, five lost ones and a refused start. The fixture's helpers look
 * things up afresh on each call: the menu from the UI manager, a button by its automation id, the
 * level in progress from the progression model. The first test uses the shipped set-up, while the
 * second registers a fixture game whose manager can be made to win or lose on demand. State
 * changes take frames, so the tests wait with TickUntil before they touch the next screen or
 * manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "support/FixtureGameTest.h"

namespace parlor {
namespace {

class MainMenuPlayButtonsTest : public test::FixtureGameTest {
protected:
    // Null unless the top window is the main menu and it reports itself shown. Callers ask again
    // after each state change instead of keeping the pointer, since leaving for a game takes the
    // menu away.
    MultiGameplayMainMenuScreen* Menu() {
        MultiGameplayMainMenuScreen* menu = nullptr;
        Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
        return menu && menu->IsShown() ? menu : nullptr;
    }
    // Finds the button by the id the service derives from the game, so neither its place nor its
    // label matters. Null means no shown menu or no such button, which lets the tests use it as a
    // wait condition.
    UiButton* PlayButton(MiniGameType game) {
        MultiGameplayMainMenuScreen* menu = Menu();
        if (!menu) return nullptr;
        for (auto* id : menu->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>())
            if (id->Id().Id == PlayableMiniGamesService::PlayButtonId(game)) return id->GetGameObject().GetComponent<UiButton>();
        return nullptr;
    }
    bool IsPlaying() {
        return ServiceLocator::Global().Get<LevelProgressionDataProvider>().Model()->CurrentlyPlayingSequenceEntry.has_value();
    }
};

TEST_F(MainMenuPlayButtonsTest, TheShippedMenuOffersExactlyTheGamesThatRegisteredAsPlayable) {
    BootToMenu();
    ASSERT_NE(Menu(), nullptr);
    ASSERT_TRUE(TickUntil([this] { return PlayButton(MiniGameType::ColumnSort) != nullptr; }));
    EXPECT_EQ(Menu()->PlayButtonCount(), 5) << "column, closet, tile, liquid and table sort play their levels so far";
    // Has to be an ASSERT: with fewer than five entries the indexing below would run past the end.
    ASSERT_EQ(Find<PlayableMiniGamesService>().Entries().size(), 5u);
    EXPECT_EQ(Find<PlayableMiniGamesService>().Entries()[0].Game, MiniGameType::ColumnSort);
    EXPECT_EQ(Find<PlayableMiniGamesService>().Entries()[1].Game, MiniGameType::ClosetSort);
    EXPECT_EQ(Find<PlayableMiniGamesService>().Entries()[2].Game, MiniGameType::TileSort);
    EXPECT_EQ(Find<PlayableMiniGamesService>().Entries()[3].Game, MiniGameType::LiquidSort);
    EXPECT_EQ(Find<PlayableMiniGamesService>().Entries()[4].Game, MiniGameType::TableSort);
    EXPECT_NE(PlayButton(MiniGameType::ClosetSort), nullptr);
    EXPECT_NE(PlayButton(MiniGameType::TileSort), nullptr);
    EXPECT_NE(PlayButton(MiniGameType::LiquidSort), nullptr);
    EXPECT_NE(PlayButton(MiniGameType::TableSort), nullptr);
}

TEST_F(MainMenuPlayButtonsTest, APlayableGamesButtonStartsItsLevelAndTheEndOfTheLevelComesBackToTheMenu) {
    Build();
    test::FixtureMiniGame::Register(*engine);
    Find<PlayableMiniGamesService>().Add(MiniGameType::ColumnSort, "Column sort");
    ASSERT_LT(RunToMainMenu(), 5.0);
    ASSERT_TRUE(TickUntil([this] { return PlayButton(MiniGameType::ColumnSort) != nullptr; }));
    EXPECT_EQ(Menu()->PlayButtonCount(), 4) << "the shipped games, column sort played by the fixture";
    EXPECT_EQ(Lives(), 5);

    PlayButton(MiniGameType::ColumnSort)->InvokeClick();
    // No frame passes between the click and this check, so the life must be taken inside the click
    // itself, not when the level opens.
    EXPECT_EQ(Lives(), 4) << "the start took a life at the tap";
    EXPECT_TRUE(IsPlaying());
    // Installer() is tested before Manager() is used, because the manager is asked for its start
    // count once the game's scene is there.
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Game_ColumnSort) && Installer() && Manager().starts == 1; }));
    EXPECT_EQ(Menu(), nullptr);

    Manager().model->solved = true;
    // Setting the flag changes nothing by itself; this evaluation notices it. The task is not
    // awaited, and its outcome is seen through the win pop-up.
    Manager().EvaluateWinLoseConditions(0).Forget();
    ASSERT_TRUE(Click(ScreenIds::LevelWinPopUp, false));
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Main) && PlayButton(MiniGameType::ColumnSort); }));
    EXPECT_FALSE(IsPlaying());
    EXPECT_EQ(Lives(), 5) << "the win gave it back";
    EXPECT_EQ(ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetLevelIndex(MiniGameType::ColumnSort), 1);

    // Out of lives the button does nothing.
    for (int i = 0; i < 5; ++i) {
        // Each tap costs one life and, unlike the win above, a loss returns none, so five rounds
        // lead from 5 lives to 0.
        PlayButton(MiniGameType::ColumnSort)->InvokeClick();
        ASSERT_TRUE(TickUntil([this] { return Installer() && Manager().starts == 1; }));
        Manager().model->failed = true;
        Manager().TriggerLose();
        ASSERT_TRUE(Click(ScreenIds::LevelLosePopUp, false));
        ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Main) && PlayButton(MiniGameType::ColumnSort); }));
    }
    EXPECT_EQ(Lives(), 0);
    PlayButton(MiniGameType::ColumnSort)->InvokeClick();
    // There is no event to wait for when nothing should happen, so thirty frames give an unwanted
    // start the time to show itself.
    Tick(30);
    EXPECT_TRUE(IsState(GameStateType::Main));
    EXPECT_FALSE(IsPlaying());
}

}  // namespace
}  // namespace parlor
