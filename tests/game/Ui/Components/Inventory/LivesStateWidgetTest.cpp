/*
 * Checks the lives counter's number, timer line, heart picture and "+" button in its different
 * states. Tests set the stored lives or grant endless time, then read the widget's views; later
 * changes come through commands, hold-backs or the advancing test clock. Endless time takes the
 * place of the number and the countdown while it lasts.
 */
#include "Ui/Components/Inventory/LivesStateWidget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Ui/Components/UiButton.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor::livesstatewidgettest {

using C = ResourceConfigConstants;

// Five lives at most, one every 1800 s, a refill for 900 coins.
class LivesStateWidgetTest : public test::MetaWidgetsTest {
protected:
    void SetUp() override { StartWidgets(); }
    LivesStateWidget* MakeCounter() {
        return Make<LivesStateWidget>(MetaWidgetTemplates::LivesCounter, [](LivesStateWidget& widget) { widget.Setup(); });
    }
    static std::string Count(const LivesStateWidget& lives) { return lives.LivesText()->GetText(); }
    static std::string Line(const LivesStateWidget& lives) { return lives.LivesTimerText()->GetText(); }
    // The heart is the image on the object that particles fly to; its sprite name tells normal
    // from endless lives.
    static std::string Heart(const LivesStateWidget& lives) {
        return lives.ParticleAttractorTarget()->GetGameObject().GetComponent<engine::Image>()->Sprite();
    }
    // The "+" and its circle show together: the circle alone would read as a missing picture.
    static bool PlusShown(const LivesStateWidget& lives) {
        const engine::GameObject& button = lives.LivesShopButton()->GetGameObject();
        const bool label = button.GetComponentInChildren<engine::Text>(true)->GetGameObject().ActiveInHierarchy();
        EXPECT_EQ(button.ActiveInHierarchy(), label) << "the circle shows exactly with its +";
        return label;
    }
    // Four lives, the next one `secondsToNext` away.
    void FourLives(int secondsToNext) { SetLivesStamp(4 * 1800 + (1800 - secondsToNext)); }
};

TEST_F(LivesStateWidgetTest, TheCountTheHeartAndTheCountdownLine) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string count, line, heart;
    };
    // The rows share one player state, so the endless row comes last: its grant would carry over
    // into the rows after it. 25 min 40 s shows as "25m", the seconds dropped; under a minute the
    // line turns to seconds. One hour and 30 minutes add up to "1h 30m", and the number is empty.
    const std::vector<Case> cases = {
        {"full", [] {}, "5", "Full", "icon_life"},
        {"25 min 40 s to the next life", [&] { FourLives(25 * 60 + 40); }, "4", "25m", "icon_life"},
        {"40 s to the next life", [&] { FourLives(40); }, "4", "40s", "icon_life"},
        {"1 h 30 min of infinite lives",
         [&] { ASSERT_TRUE(Grant({ResourceData(C::MinigameLifeEndless1h, 1), ResourceData(C::MinigameLifeEndless30min, 1)})); },
         "", "1h 30m", "icon_life_infinite"},
    };
    for (const Case& c : cases) {
        // The state must be in place before the counter is made, as it is read at set-up.
        c.arrange();
        LivesStateWidget* lives = MakeCounter();
        ASSERT_NE(lives, nullptr) << c.name;
        EXPECT_EQ(Count(*lives), c.count) << c.name;
        EXPECT_EQ(Line(*lives), c.line) << c.name;
        EXPECT_EQ(Heart(*lives), c.heart) << c.name;
        engine->Destroy(&lives->GetGameObject());
        Tick();
    }
}

// Short of coins the "+" still answers: the lives pop-up it opens offers the shop.
TEST_F(LivesStateWidgetTest, TheRefillButtonIsLiveWhileALifeIsMissing) {
    LivesStateWidget* lives = MakeCounter();
    EXPECT_FALSE(lives->LivesShopButton()->Button()->Interactable()) << "full";
    EXPECT_FALSE(PlusShown(*lives));

    // Starting from full, the missing life has its whole 1800 s ahead, hence "30m".
    ConsumeMinigameLifeCommandExtensions::GetConsumeMinigameLifeCommand(Commands()).Execute();
    EXPECT_EQ(Count(*lives), "4") << "a lives command refreshes at once";
    EXPECT_EQ(Line(*lives), "30m");
    EXPECT_TRUE(lives->LivesShopButton()->Button()->Interactable()) << "no coins for the refill";
    EXPECT_TRUE(PlusShown(*lives));

    // Now the coins cover the 900 of a refill, and the button stays live just as it did without
    // them.
    ASSERT_TRUE(Grant({ResourceData(C::Coins, 900)}));
    ConsumeMinigameLifeCommandExtensions::GetConsumeMinigameLifeCommand(Commands()).Execute();
    EXPECT_EQ(Count(*lives), "3");
    EXPECT_TRUE(lives->LivesShopButton()->Button()->Interactable());
    EXPECT_TRUE(PlusShown(*lives));
}

TEST_F(LivesStateWidgetTest, AHeldBackLifeOrEndlessTimeShowsUntilRestored) {
    // 600 s to the next life gives the "10m" that comes back once the endless hour is held back.
    FourLives(600);
    LivesStateWidget* lives = MakeCounter();
    const ResourceData life(C::MinigameLife, 1);
    lives->ClaimLivesState(life);
    EXPECT_EQ(Count(*lives), "3");
    lives->RestoreLivesState(life);
    EXPECT_EQ(Count(*lives), "4");

    ASSERT_TRUE(Grant({ResourceData(C::MinigameLifeEndless1h, 1)}));
    EXPECT_EQ(Line(*lives), "1h");
    const ResourceData hour(C::MinigameLifeEndless1h, 1);
    lives->ClaimLivesState(hour);
    EXPECT_EQ(Heart(*lives), "icon_life") << "the held-back hour covers all that is left";
    EXPECT_EQ(Count(*lives), "4");
    EXPECT_EQ(Line(*lives), "10m");
    // Holding back coins must leave the lives alone: after the hour is restored, the line shows
    // the full hour.
    lives->ClaimLivesState(ResourceData(C::Coins, 100));
    lives->RestoreLivesState(hour);
    EXPECT_EQ(Heart(*lives), "icon_life_infinite");
    EXPECT_EQ(Line(*lives), "1h") << "coins are no lives";
    // Two kinds are held back together, and one reset clears them without being told the amounts.
    lives->ClaimLivesState(hour);
    lives->ClaimLivesState(life);
    lives->ResetLivesState();
    EXPECT_EQ(Line(*lives), "1h");
}

// A reward of several units holds back what the grant adds: the duration times the amount.
TEST_F(LivesStateWidgetTest, AHeldBackEndlessRewardOfSeveralUnitsHoldsThemAll) {
    FourLives(600);
    LivesStateWidget* lives = MakeCounter();
    ASSERT_TRUE(Grant({ResourceData(C::MinigameLifeEndless1h, 3)}));
    // Keeps the text for three hours to compare with after the restore. Holding back 2 of the 3
    // units leaves one hour; if the amount were ignored, two would remain.
    const std::string threeHours = Line(*lives);
    const ResourceData twoHours(C::MinigameLifeEndless1h, 2);
    lives->ClaimLivesState(twoHours);
    EXPECT_EQ(Line(*lives), "1h");
    lives->RestoreLivesState(twoHours);
    EXPECT_EQ(Line(*lives), threeHours);
}

TEST_F(LivesStateWidgetTest, EachCounterRunsItsOwnTimerThatBringsTheNextLife) {
    FourLives(40);
    LivesStateWidget* first = MakeCounter();
    LivesStateWidget* second = MakeCounter();
    ASSERT_NE(first->TimerId(), second->TimerId());
    EXPECT_TRUE(timers->IsTimerActive(first->TimerId()));
    EXPECT_TRUE(timers->IsTimerActive(second->TimerId()));

    // 40 - 15 = 25 s are left. The next step of 26 s brings the total to 41 s, just past the
    // arrival of the fifth life, and both counters then stand at full.
    clock->Advance(std::chrono::seconds(15));
    Tick();
    EXPECT_EQ(Line(*first), "25s") << "the line ticks";
    clock->Advance(std::chrono::seconds(26));
    Tick();
    EXPECT_EQ(Count(*first), "5");
    EXPECT_EQ(Line(*second), "Full");
    EXPECT_FALSE(timers->IsTimerActive(first->TimerId())) << "nothing to count down at full lives";

    // Copied into a string because the counter that gave the id is destroyed before the last
    // check. Using up a life makes the timer run again, so its end can be put down to the
    // destruction.
    const std::string id = second->TimerId();
    ConsumeMinigameLifeCommandExtensions::GetConsumeMinigameLifeCommand(Commands()).Execute();
    EXPECT_TRUE(timers->IsTimerActive(id));
    engine->Destroy(&second->GetGameObject());
    Tick();
    EXPECT_FALSE(timers->IsTimerActive(id)) << "the timer ends with its counter";
}

}  // namespace parlor::livesstatewidgettest
