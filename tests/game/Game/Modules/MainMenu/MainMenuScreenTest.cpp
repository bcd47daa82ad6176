#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Screens/ScreenIds.h"
#include "support/BootSceneFixture.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor::mainmenuscreentest {

using namespace std::chrono_literals;

class MainMenuScreenTest : public test::BootSceneTest {
protected:
    // Boots to the main menu and lets its screen finish opening.
    void Launch() {
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
    }
    IUiManagerService& Screens() { return Find<IUiManagerService>(); }
    int Streak() {
        auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
        return meta ? meta->DailyLoginModel.CurrentLoginStreak : -1;
    }
};

TEST_F(MainMenuScreenTest, TheMainMenuIsTheTopScreenOfTheStackOnceBootIsOver) {
    Build();
    Launch();
    ASSERT_TRUE(Screens().IsWindowOpen(ScreenIds::MainMenu));
    ASSERT_NE(Screens().TopWindow(), nullptr);
    EXPECT_EQ(Screens().TopWindow()->ScreenId(), ScreenIds::MainMenu);
    EXPECT_TRUE(Screens().TopWindow()->IsShown());
}

TEST_F(MainMenuScreenTest, LeavingForAMiniGameClosesTheMenuAndComingBackOpensItAgain) {
    Build();
    Launch();
    auto& states = Find<GameStateService>();
    states.ChangeState(GameStateType::Game_LiquidSort).Forget();
    for (int i = 0; i < 120 && (states.IsTransitioning() || states.CurrentState() != GameStateType::Game_LiquidSort); ++i) Tick();
    Tick();
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::MainMenu));

    states.ChangeState(GameStateType::Main).Forget();
    for (int i = 0; i < 120 && (states.IsTransitioning() || states.CurrentState() != GameStateType::Main); ++i) Tick();
    Tick(30);
    EXPECT_TRUE(Screens().IsWindowOpen(ScreenIds::MainMenu));
}

TEST_F(MainMenuScreenTest, LaunchesOnFollowingDaysCountTheLoginStreakInTheSave) {
    // The first counted day of a save stores 0; each following day adds one, a second launch on
    // one day adds nothing.
    struct Launch {
        std::chrono::hours after;
        int streak;
    };
    const std::vector<Launch> launches = {{0h, 0}, {3h, 0}, {21h, 1}, {24h, 2}, {72h, 0}};
    bool first = true;
    for (const Launch& launch : launches) {
        clock->Advance(launch.after);
        if (first)
            Build();
        else
            Relaunch();
        first = false;
        this->Launch();
        EXPECT_EQ(Streak(), launch.streak) << "after " << launch.after.count() << " hours";
    }
}

}  // namespace parlor::mainmenuscreentest
