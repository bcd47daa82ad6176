/*
 * Boots the game with a main-menu scene builder that throws a chosen number of times, to check
 * that a failed hand-off leaves the boot screen up with an error and a retry button. Each test
 * sets the number of failures, ticks until the hand-off has been tried, then presses retry and
 * follows the boot screen's state.
 */
#include "Ui/Screens/BootScreenPresenter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "Game/Modules/Main/MainMenuGameState.h"
#include "Game/Modules/Main/MainMenuScene.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/BootSceneFixture.h"

namespace parlor::boothandofftest {

// The real boot, with a main-menu scene that fails to build the first `failures` times.
class BootHandOffTest : public test::BootSceneTest {
protected:
    void BuildWithFailingMenu(int failures) {
        _failures = failures;
        // Registered under the menu's own scene name, so the hand-off runs this builder, which
        // passes on to the real one once the failures are used up.
        engine->Scenes().Registry().Register(MainMenuGameState::MainMenuScene, [this](engine::Scene& scene) {
            // Compares before it decrements: with 1 failure the first build sees 1 and throws, the
            // second sees 0 and succeeds. Later builds see negative values and succeed too.
            if (_failures-- > 0) throw std::runtime_error("the menu's assets are missing");
            MainMenuScene::Build(scene);
        });
        Build();
    }
    // Looked up afresh on each call and dereferenced without a check, so these helpers work only
    // while the active scene holds the boot screen.
    engine::GameObject& Screen() { return *engine->Scenes().ActiveScene().Find("BootScreen"); }
    engine::Text& Status() { return *Screen().Find("Status")->GetComponent<engine::Text>(); }
    void Retry() { Screen().Find("Retry")->GetComponent<engine::Button>()->Click(); }

private:
    int _failures = 0;
};

TEST_F(BootHandOffTest, AFailedHandOffShowsTheErrorWithARetryThatOpensTheMenu) {
    BuildWithFailingMenu(1);
    Tick(120);
    auto& boot = Find<BootScreenPresenter>();
    ASSERT_TRUE(boot.StartupError());
    EXPECT_EQ(*boot.StartupError(), "StateChangeFailed");
    EXPECT_TRUE(boot.IsScreenShown()) << "never a blank screen";
    EXPECT_TRUE(boot.IsRetryShown());
    // A search from the end limited to position 0 is a starts-with test, so details may follow the
    // fixed error text.
    EXPECT_EQ(Status().GetText().rfind(BootScreenPresenter::HandOffErrorText, 0), 0u) << Status().GetText();

    Retry();
    Tick(60);
    EXPECT_EQ(Find<GameStateService>().CurrentState(), GameStateType::Main);
    EXPECT_TRUE(Find<IUiManagerService>().IsWindowOpen(ScreenIds::MainMenu));
    EXPECT_FALSE(boot.IsScreenShown());
    EXPECT_FALSE(boot.IsRetryShown());
}

TEST_F(BootHandOffTest, ARetryThatFailsAgainShowsTheErrorAgain) {
    // Two failures cover the first hand-off and one retry.
    BuildWithFailingMenu(2);
    Tick(120);
    auto& boot = Find<BootScreenPresenter>();
    ASSERT_TRUE(boot.IsRetryShown());
    Retry();
    // No frame is ticked after the press, so the press itself must hide the button and restore the
    // loading text.
    EXPECT_FALSE(boot.IsRetryShown()) << "hidden while the retry runs";
    EXPECT_EQ(Status().GetText(), BootScreenPresenter::LoadingText);
    Tick(60);
    EXPECT_TRUE(boot.IsRetryShown());
    EXPECT_TRUE(boot.IsScreenShown());
}

}  // namespace parlor::boothandofftest
