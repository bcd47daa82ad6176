#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Contexts/ProcessState.h"
#include "Game/Core/Installers/GameInstallerBase.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Modules/Main/BootScene.h"
#include "Game/Modules/Main/GameStateScenes.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/Automation/PlayScript.h"
#include "Services/Automation/PlayScriptRunner.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/LevelGoalsPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/EngineHost.h"
#include "engine/ui/Text.h"
#include "support/InProcessGameTest.h"
#include "support/PlayScriptSaves.h"
#include "support/TempAssetFolder.h"
#include "support/TestPaths.h"
#include "support/AnalyticsJournal.h"

namespace parlor {
namespace {

// The game as `parlor --headless --script` runs it, with the shipped assets: the steps a player
// takes, and between them a look at the level behind the goals popup.
class LevelGoalsPlayScriptTest : public test::InProcessGameTest {
protected:
    LevelGoalsPlayScriptTest() : InProcessGameTest("level-goals-script-data") {}

    GameManagerBase* Manager() {
        GameInstallerBase* installer = Installer();
        return installer ? ServiceLocator::ForSceneOf(*installer).TryGet<GameManagerBase>() : nullptr;
    }
    LevelGoalsPopUpView* Goals() {
        LevelGoalsPopUpView* view = nullptr;
        auto* screens = ServiceLocator::Global().TryGet<IUiManagerService>();
        return screens && screens->TryGetTopWindow(ScreenIds::LevelGoalsPopUp, view) ? view : nullptr;
    }
    // The board's taps the level took, as the analytics keeps them until the level's end.
    int BoardClicks() {
        const auto& level = ServiceLocator::Global().Get<AnalyticsService>().LevelProgression();
        return level ? static_cast<int>(level->itemClicks.size()) : 0;
    }
};

// The game's first level from the menu: its goal over the prepared board, a tap on the board
// (the one its tutorial asks for) taken only once the goal has been skipped. Liquid sort's
// bottles come in only after the goal, so there is nothing to tap behind it.
struct GoalCase {
    const char* game;
    // The save the player starts from; none for a new player's.
    const char* save;
    const char* title;
    const char* description;
    const char* boardTap;
};

class LevelGoalsOfAGameTest : public LevelGoalsPlayScriptTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(LevelGoalsOfAGameTest, TheLevelStartsOnlyOnceItsGoalIsSkipped) {
    const GoalCase& c = GetParam();
    if (c.save) test::InstallPlayScriptSave(c.save, data.Root());
    // A new player's first tap starts the game at once; later ones go through its start pop-up.
    const std::string start = std::string("expect screen MainMenu\ntap id:GameCard:") + c.game +
                              (c.save ? "\nexpect screen StartMinigamePopup\nwait 0.5s\ntap id:StartMinigamePopup.Primary" : "");
    ASSERT_EQ(Play(start + "\nexpect state Game_" + c.game +
                   "\nexpect screen LevelGoalsPopUp\nexpect text \"" + c.description + "\"\n"),
              "");
    LevelGoalsPopUpView* goals = Goals();
    ASSERT_NE(goals, nullptr);
    ASSERT_NE(goals->TitleText(), nullptr);
    EXPECT_EQ(goals->TitleText()->GetText(), c.title);
    GameManagerBase* manager = Manager();
    ASSERT_NE(manager, nullptr);
    int started = 0;
    engine::Connection startedConnection = manager->LevelStarted.Connect([&started] { ++started; });

    // The board is there behind the goal, but a tap on it does nothing to the level.
    ASSERT_EQ(Play(c.boardTap), "");
    EXPECT_EQ(BoardClicks(), 0) << "a tap while the goal shows";
    EXPECT_TRUE(manager->IsLaunchingGame());
    EXPECT_EQ(started, 0);
    EXPECT_NE(Goals(), nullptr);

    ASSERT_EQ(Play("tap id:LevelGoalsPopUp.Primary\n"), "");
    // Well before it would have gone by itself.
    for (int frame = 0; frame < LevelGoalsPopUpView::SlideFrames + 10 && started == 0; ++frame) host->Step(1.0f / 60);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(manager->IsLaunchingGame());
    EXPECT_FALSE(ServiceLocator::Global().Get<IUiManagerService>().IsWindowOpen(ScreenIds::LevelGoalsPopUp));

    // The level takes the same tap now.
    ASSERT_EQ(Play(std::string("wait 0.5s\n") + c.boardTap), "");
    EXPECT_EQ(BoardClicks(), 1);
}

INSTANTIATE_TEST_SUITE_P(Games, LevelGoalsOfAGameTest,
                         ::testing::Values(GoalCase{"ColumnSort", nullptr, "Column sort", "Fill each rod with one colour", "tap id:Rod:0\n"},
                                           GoalCase{"ClosetSort", "closet_sort_unlocked.json", "Closet sort", "Clear the shelves, three of a kind",
                                                    "tap id:ClosetSortCell:0.2\n"}),
                         [](const ::testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.game); });

}  // namespace
}  // namespace parlor
