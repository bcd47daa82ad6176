/*
 * Boots the game and checks the main menu as a screen: its place on the window stack, its closing
 * and reopening around a mini game, the login streak counted by each launch, and the size of its
 * background. A test calls Build or Relaunch first and then Launch, which runs to the menu.
 * Screens, states and the saved model are read through the running game's services.
 */
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/BootSceneFixture.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor::mainmenuscreentest {

using namespace std::chrono_literals;

// Launch leaves Build to the test, because the streak test alternates it with Relaunch and the
// background test must install a sprite library beforehand.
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
        // -1 stands for a missing container; 0 would not do, as it is a real streak value.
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
    // Waits until the state is the wanted one and no transition is running. The bound of 120
    // frames turns a stuck change into a failed expectation below instead of an endless loop.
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
        // Time since the previous launch, not since the first.
        std::chrono::hours after;
        int streak;
    };
    // The steps add up to 0, 3, 24, 48 and 120 hours after the start. Hour 3 is still the first
    // day and keeps 0, hours 24 and 48 are following days and give 1 and 2, and the jump of 72
    // hours misses days, so the streak falls back to 0.
    const std::vector<Launch> launches = {{0h, 0}, {3h, 0}, {21h, 1}, {24h, 2}, {72h, 0}};
    bool first = true;
    for (const Launch& launch : launches) {
        // The clock moves before the launch, since the login is counted while the game starts.
        clock->Advance(launch.after);
        if (first)
            Build();
        else
            Relaunch();
        first = false;
        // The local struct hides the fixture's method of the same name, hence the explicit this.
        this->Launch();
        EXPECT_EQ(Streak(), launch.streak) << "after " << launch.after.count() << " hours";
    }
}

TEST_F(MainMenuScreenTest, TheBackgroundCoversTheScreenAtItsSpritesAspectUnderEverythingElse) {
    // The running host's library; the scale comes from the sprite's pixels.
    engine::SpriteLibrary sprites;
    engine::SpriteLibrary::SetCurrent(&sprites);
    Build();
    Launch();
    auto* screen = dynamic_cast<MultiGameplayMainMenuScreen*>(Screens().TopWindow());
    ASSERT_NE(screen, nullptr);
    engine::GameObject* backdrop = screen->GetGameObject().Find("Background");
    ASSERT_NE(backdrop, nullptr);
    const std::vector<engine::GameObject*> children = screen->GetGameObject().Children();
    // Place among the screen's children, where an earlier child is drawn first and so lies beneath
    // the later ones.
    const auto at = [&](const char* name) { return std::find(children.begin(), children.end(), screen->GetGameObject().Find(name)) - children.begin(); };
    EXPECT_LT(at("Background"), at("Title")) << "drawn under the menu";
    auto* image = backdrop->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    const engine::Sprite& sprite = sprites.Get(image->Sprite());
    const engine::Vector2 screenSize = Screens().ScreenSize();
    ASSERT_GT(screenSize.x * screenSize.y, 0.0f) << "the laid-out screen, not a stretched rect's zero delta";
    const engine::Vector2 size = backdrop->GetComponent<engine::RectTransform>()->SizeDelta();
    EXPECT_EQ(size.x, static_cast<float>(sprite.Width()));
    EXPECT_EQ(size.y, static_cast<float>(sprite.Height()));
    const engine::Vector3 scale = backdrop->GetTransform().LocalScale();
    EXPECT_EQ(scale.x, scale.y) << "keeps its aspect";
    // Covering means no gap on either axis and an exact fit on at least one. A 100 by 200 sprite
    // on a 300 by 400 screen needs the larger of the scales 3 and 2: at 3 it becomes 300 by 600,
    // exact in width and overhanging in height. The tolerance absorbs float rounding.
    EXPECT_GE(size.x * scale.x, screenSize.x - 1e-3f);
    EXPECT_GE(size.y * scale.y, screenSize.y - 1e-3f);
    EXPECT_TRUE(std::abs(size.x * scale.x - screenSize.x) < 1e-3f || std::abs(size.y * scale.y - screenSize.y) < 1e-3f)
        << "no larger than it needs to be";
    EXPECT_EQ(screen->GetGameObject().GetTransform().LocalScale().x, 1.0f) << "the screen itself is not scaled";
    // The library is a local of this test, so the global pointer to it is cleared before it goes
    // out of scope.
    engine::SpriteLibrary::SetCurrent(nullptr);
}

}  // namespace parlor::mainmenuscreentest
