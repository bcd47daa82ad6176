/*
 * Plays the win screen's celebration widgets one frame at a time and checks what a player would
 * see on the way, not just the end state. The fixture starts the widget services and registers the
 * level-win templates, then each test builds its widget on the shared canvas. The two widgets with
 * asynchronous setup get a few frames to finish it before their result is read. A running
 * animation is then sampled between ticks, with frame counts standing for time at 60 frames a
 * second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Ui/Components/PlayMinigame/PlayFooterView.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Ui/Screens/LevelWin/LogoCelebrationWidget.h"
#include "Ui/Screens/LevelWin/LogoCelebrationWidgetExtensions.h"
#include "Ui/Screens/LevelWin/WinPopupRewardMultiplySequenceWidget.h"
#include "Ui/Screens/LevelWin/WinPopupRewardMultiplySequenceWidgetExtensions.h"
#include "Ui/Screens/TransitionData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor {
namespace {

using C = ResourceConfigConstants;

class WinCelebrationWidgetsTest : public test::MetaWidgetsTest {
protected:
    void SetUp() override {
        // Runs before each test, so the template keys used below are registered before anything is
        // instantiated from them.
        StartWidgets();
        LevelWinTemplates::Register(engine->Templates());
    }

    // The frame the text first left `from`, or -1.
    static int FirstChange(const std::vector<std::string>& texts, const std::string& from) {
        // The index counts samples, and the caller takes one after each tick: {"-", "-", "50"}
        // with "-" gives 2, the third frame. An empty list or a text that never changes gives -1,
        // which the callers' lower bound of 20 rejects before the value is used as an index.
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i] != from) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(WinCelebrationWidgetsTest, ADoubledRewardCountsEachResourceInHalfASecondAfterItsTravel) {
    struct Case {
        ResourceCollection before, after;
        std::string coinsFrom, coinsTo, starsFrom, starsTo;
    };
    // The second case has no stars in either collection, yet its star label must still end at "0",
    // so a missing resource counts as zero and is not skipped.
    const Case cases[] = {
        {{ResourceData(C::Coins, 50), ResourceData(C::Stars, 3)}, {ResourceData(C::Coins, 100), ResourceData(C::Stars, 6)}, "50", "100", "3", "6"},
        {{ResourceData(C::Coins, 40)}, {ResourceData(C::Coins, 80)}, "40", "80", "0", "0"},  // no stars: 0 to 0
    };
    for (const Case& c : cases) {
        // Names the failing case by its coin target, "100" or "80".
        SCOPED_TRACE(c.coinsTo);
        engine::Task<WinPopupRewardMultiplySequenceWidget*> made = WinPopupRewardMultiplySequenceWidgetExtensions::InstantiateSetupAsync(
            {LevelWinTemplates::RewardMultiply}, Service<IPrefabFactoryService>(), canvas->GetTransform().Position(), canvas);
        // Setup is asynchronous. These ten frames let it finish, and the result is not read until
        // completion is asserted.
        Tick(10);
        ASSERT_TRUE(made.IsCompletedSuccessfully());
        WinPopupRewardMultiplySequenceWidget* widget = made.Result();
        ASSERT_NE(widget, nullptr);
        // A count writes numbers, so a dash can't be mistaken for one. The first sample that
        // differs from it marks the start of the count, even for the stars that go from 0 to 0 and
        // never change in value.
        widget->CoinAmount()->SetText("-");
        widget->StarAmount()->SetText("-");
        engine::Task<void> play = widget->PlayAdRewardSequenceAsync(c.before, c.after, {});
        std::vector<std::string> coins, stars;
        // The 240 frames are a cap, so a sequence that never ends fails the assertion after the
        // loop and doesn't hang the test.
        for (int frame = 0; frame < 240 && !play.IsCompleted(); ++frame) {
            Tick();
            coins.push_back(widget->CoinAmount()->GetText());
            stars.push_back(widget->StarAmount()->GetText());
        }
        ASSERT_TRUE(play.IsCompletedSuccessfully());
        EXPECT_EQ(widget->CoinAmount()->GetText(), c.coinsTo);
        EXPECT_EQ(widget->StarAmount()->GetText(), c.starsTo);
        // The count starts once the travel effect has ended, from the amount before, and has
        // reached the amount after half a second later, not before.
        const int coinStart = FirstChange(coins, "-"), starStart = FirstChange(stars, "-");
        ASSERT_GT(coinStart, 20) << "the count waits for the travel";
        ASSERT_GT(starStart, 20);
        const int coinsFrom = std::stoi(c.coinsFrom), coinsTo = std::stoi(c.coinsTo);
        // The first number shown must lie from the amount before up to, but not including, the
        // amount after: 50 to 99 in the first case.
        EXPECT_GE(std::stoi(coins[coinStart]), coinsFrom);
        EXPECT_LT(std::stoi(coins[coinStart]), coinsTo);
        // Equality is allowed here, since a count from 0 to 0 shows its target at once.
        EXPECT_LE(std::stoi(stars[starStart]), std::stoi(c.starsTo));
        // Twelve frames are a fifth of a second. The at() call throws if the sequence ended before
        // that sample, where a plain index would read past the end.
        const int mid = std::stoi(coins.at(coinStart + 12));
        EXPECT_GT(mid, coinsFrom);
        EXPECT_LT(mid, coinsTo) << "still counting a fifth of a second in";
        // The search matches the whole text. If the target was never sampled it yields end(), and
        // the difference below is then the number of samples.
        const auto done = std::find(coins.begin(), coins.end(), c.coinsTo);
        EXPECT_GE(done - coins.begin(), coinStart + 20) << "the count takes about half a second";
    }
}

TEST_F(WinCelebrationWidgetsTest, TheLogoPlaysItsSkeletalAnimationOnceAndHidesAfterIt) {
    engine::Task<LogoCelebrationWidget*> made = LogoCelebrationWidgetExtensions::InstantiateSetupAsync(
        {LevelWinTemplates::LogoCelebration}, Service<IPrefabFactoryService>(), canvas->GetTransform().Position(), canvas);
    Tick(10);
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    LogoCelebrationWidget* logo = made.Result();
    ASSERT_NE(logo, nullptr);
    ASSERT_NE(logo->Logo(), nullptr);
    EXPECT_FALSE(logo->Logo()->GetGameObject().ActiveSelf()) << "hidden until played";

    engine::Task<void> play = logo->PlayLogoAnimation();
    EXPECT_TRUE(logo->Logo()->GetGameObject().ActiveSelf());
    // The length comes from the skeleton itself, so the test still holds when the animation is
    // made longer or shorter.
    const float duration = LevelWinTemplates::LogoSkeleton()->FindAnimation(LogoCelebrationWidget::DefaultAnimationName)->duration;
    const int frames = static_cast<int>(duration * 60);
    // Stops three frames short of the end, then goes two past it. The cast to int drops less than
    // a frame, so the later point still lies after the end: a length of 119.4 frames gives 119,
    // checked at 116 and again at 121.
    Tick(frames - 3);
    EXPECT_FALSE(play.IsCompleted()) << "waits for the skeleton's animation";
    Tick(5);
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(logo->Logo()->GetGameObject().ActiveSelf());
}

TEST_F(WinCelebrationWidgetsTest, ASecondFooterUpdateRestartsTheDipFromWhereTheTopPartIs) {
    auto* footer = Make<PlayFooterView>(LevelWinTemplates::PlayFooter);
    ASSERT_NE(footer, nullptr);
    TransitionData first, second, third;
    first.desc = "first";
    second.desc = "second";
    third.desc = "third";
    footer->Configure(first, "Play");
    Tick();
    engine::RectTransform& top = *footer->TopPartContainer();
    // Taken after Configure and one frame, before any update, this is the height the dip must
    // return to.
    const float restY = top.AnchoredPosition().y;

    footer->UpdateFooter(second);
    // A tenth of a second in, the top part is on its way and clearly below its rest height, so the
    // second update arrives in the middle of the first dip.
    Tick(6);
    const float dipped = top.AnchoredPosition().y;
    EXPECT_LT(dipped, restY);
    footer->UpdateFooter(third);
    Tick();
    EXPECT_LT(top.AnchoredPosition().y, restY) << "no jump back to the rest position";
    EXPECT_LE(top.AnchoredPosition().y, dipped + 1) << "the new dip goes on from the current position";
    // Long enough for the restarted dip to finish. The position must then be back at rest and the
    // text must be the last one asked for.
    Tick(40);
    EXPECT_NEAR(top.AnchoredPosition().y, restY, 0.01f);
    EXPECT_EQ(footer->TopPartText()->GetText(), "third") << "the first dip was killed, so it swapped nothing back";
}

}  // namespace
}  // namespace parlor
