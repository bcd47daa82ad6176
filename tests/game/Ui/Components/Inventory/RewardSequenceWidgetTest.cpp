/*
 * Plays reward fly-ins frame by frame and compares the counters on screen with what the player
 * owns. The coin and life tests grant the resources first and then pass them to Setup, which
 * lowers the shown numbers by the reward; PlaySequence raises them again as particles land. Two
 * coin counters are watched, one inside the reward widget and one outside it, because the
 * held-back amount applies to both. Boosters take another path: Setup puts their cells into rows,
 * and playing reveals them together in one step.
 */
#include "Ui/Components/Inventory/RewardSequenceWidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "Services/HapticsService/HapticEffect.h"
#include "Ui/Components/Inventory/BoosterUnlockWidget.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/LivesStateWidget.h"
#include "Utilities/StepSequence.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleEmitter.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor::rewardsequencewidgettest {

using C = ResourceConfigConstants;

// The fly-in from its template, under the canvas, with a second coins counter elsewhere on screen.
class RewardSequenceWidgetTest : public test::MetaWidgetsTest {
protected:
    // The widgets must be running before anything is made. The coins and lives counters belong to
    // the reward widget and disappear with it, while the other counter is a separate object and
    // survives it. The landing count comes from finished particles, independent of the numbers
    // shown.
    void SetUp() override {
        StartWidgets();
        other = Make<CoinsWidgetView>(MetaWidgetTemplates::CoinsCounter, [](CoinsWidgetView& widget) { widget.Setup(); });
        rewards = Make<RewardSequenceWidget>(MetaWidgetTemplates::RewardSequence);
        ASSERT_NE(rewards, nullptr);
        coins = rewards->GetGameObject().GetComponentInChildren<CoinsWidgetView>(true);
        lives = rewards->GetGameObject().GetComponentInChildren<LivesStateWidget>(true);
        landed = rewards->CoinParticles()->ParticleFinished().Connect([this] { ++landings; });
    }
    // stoi reads leading digits and throws when there are none, so this works only while a counter
    // shows its amount as plain digits.
    static int Shown(const CoinsWidgetView& counter) { return std::stoi(counter.AmountText()->GetText()); }
    // Plays to the end, frame by frame, checking that neither counter ever shows more than owned.
    void PlayToTheEnd(int maxFrames = 600) {
        // The assertions leave this helper but not the test that called it, so a failure here does
        // not stop the lines after the call. The frame limit ends the loop if the sequence never
        // completes.
        engine::Task<void> play = rewards->PlaySequence();
        for (int i = 0; i < maxFrames && !play.IsCompleted(); ++i) {
            Tick();
            ASSERT_LE(Shown(*coins), Amount(C::Coins));
            ASSERT_LE(Shown(*other), Amount(C::Coins));
        }
        ASSERT_TRUE(play.IsCompletedSuccessfully());
    }

    CoinsWidgetView* other = nullptr;
    RewardSequenceWidget* rewards = nullptr;
    CoinsWidgetView* coins = nullptr;
    LivesStateWidget* lives = nullptr;
    engine::Connection landed;
    int landings = 0;
};

TEST_F(RewardSequenceWidgetTest, CoinsLandAsAtMostAHundredParticlesEachGivingBackItsShare) {
    struct Case {
        int amount;
        int particles;
        int perLanding;
    };
    // The particle count is capped at 100 and the share is rounded down. For 250 coins that is 100
    // particles of 2 each: the first 99 landings give back 198 and the last gives the remaining
    // 52. For 30 coins it is 30 particles of 1, and an amount of zero emits nothing.
    for (const Case& c : std::vector<Case>{{250, 100, 2}, {30, 30, 1}, {0, 0, 0}}) {
        const int before = Amount(C::Coins);
        // One coin is granted on top of the reward in each case. It gives the zero case something
        // owned, and without it the last check, that the balance grew, would fail there.
        ASSERT_TRUE(Grant({ResourceData(C::Coins, 1)}));
        if (c.amount > 0) {
            ASSERT_TRUE(Grant({ResourceData(C::Coins, c.amount)}));
        }
        const int owned = Amount(C::Coins);
        rewards->Setup({ResourceData(C::Coins, c.amount)});
        EXPECT_EQ(Shown(*coins), owned - c.amount) << c.amount << ": held back from the moment the rewards are set";
        EXPECT_EQ(Shown(*other), owned - c.amount) << c.amount << ": on every coins counter";

        landings = 0;
        haptics->played.clear();
        engine::Task<void> play = rewards->PlaySequence();
        int lastShown = Shown(*coins);
        bool steps = true;
        for (int i = 0; i < 400 && !play.IsCompleted(); ++i) {
            const int landedBefore = landings;
            Tick();
            // Several coins can land in the same frame, so the climb is compared with that frame's
            // landings: three landings at 2 coins each must raise the counter by exactly 6.
            const int climbed = Shown(*coins) - lastShown;
            // A frame's landings climb by their shares; the last landing also gives back the rest.
            if (landings < c.particles && climbed != (landings - landedBefore) * c.perLanding) steps = false;
            lastShown = Shown(*coins);
        }
        ASSERT_TRUE(play.IsCompletedSuccessfully()) << c.amount;
        EXPECT_TRUE(steps) << c.amount;
        EXPECT_EQ(rewards->CoinEmissionCount(), c.particles);
        EXPECT_EQ(rewards->CoinsPerLanding(), c.perLanding);
        EXPECT_EQ(landings, c.particles);
        EXPECT_EQ(Shown(*coins), owned) << c.amount << ": the counters end on the true amount";
        EXPECT_EQ(Shown(*other), owned);
        // The arrival haptic belongs to the reward and not to the single coin: 100 landings still
        // give one, and a reward of zero gives none. The list is cleared before each play so that
        // earlier cases do not count.
        EXPECT_EQ(std::count(haptics->played.begin(), haptics->played.end(), HapticEffect::CoinsArrived), c.particles > 0 ? 1 : 0);
        EXPECT_GT(Amount(C::Coins), before);
    }
}

TEST_F(RewardSequenceWidgetTest, TwoCoinRewardsFlyInOneAfterTheOtherTheSecondHeldUntilItsTurn) {
    ASSERT_TRUE(Grant({ResourceData(C::Coins, 150)}));
    rewards->Setup(ResourceCollection(std::vector<ResourceData>{ResourceData(C::Coins, 100), ResourceData(C::Coins, 50)}));
    // Both rewards are held back at once, 100 + 50 of the 150 owned, although the second flies
    // later.
    EXPECT_EQ(Shown(*coins), 0);
    engine::Task<void> play = rewards->PlaySequence();
    bool sawFirstDone = false;
    for (int i = 0; i < 600 && !play.IsCompleted(); ++i) {
        Tick();
        ASSERT_LE(Shown(*coins), 150);
        // The emission count describes the fly-in now running, 100 for the first reward and 50 for
        // the second. Seeing 100 coins shown while the count is still 100 means the first has
        // landed whole. That state passes, so it is caught in a flag during the loop.
        if (Shown(*coins) == 100 && rewards->CoinEmissionCount() == 100) sawFirstDone = true;
    }
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_TRUE(sawFirstDone) << "the first reward lands whole before the second starts";
    EXPECT_EQ(rewards->CoinEmissionCount(), 50) << "the second fly-in came last";
    EXPECT_EQ(landings, 150);
    EXPECT_EQ(Shown(*coins), 150);
}

TEST_F(RewardSequenceWidgetTest, ALivesRewardFliesInAsAHeartAndStarsAloneCompleteAtOnce) {
    // With this stamp and the life granted next, the counter reads 5. Setting the life as a reward
    // takes it back to 4 until the heart lands.
    SetLivesStamp(4 * 1800 + 600);
    ASSERT_TRUE(Grant({ResourceData(C::MinigameLife, 1)}));
    ASSERT_EQ(lives->LivesText()->GetText(), "5");
    rewards->Setup({ResourceData(C::MinigameLife, 1), ResourceData(C::Stars, 5)});
    EXPECT_EQ(lives->LivesText()->GetText(), "4");
    PlayToTheEnd();
    EXPECT_EQ(lives->LivesText()->GetText(), "5");
    EXPECT_NE(std::find(haptics->played.begin(), haptics->played.end(), HapticEffect::RewardItemArrived), haptics->played.end());

    rewards->Setup({ResourceData(C::Stars, 5)});
    // Stars add no step, so the sequence is empty and its task is complete without a single frame.
    EXPECT_EQ(rewards->GetSequence()->StepCount(), 0u);
    EXPECT_TRUE(rewards->PlaySequence().IsCompletedSuccessfully());
}

TEST_F(RewardSequenceWidgetTest, BoostersFillTheRowsInOrderTheSurplusGoingToTheLastAndPlayTogether) {
    std::vector<ResourceData> boosters;
    // Eight entries alternate between two boosters with amounts from 1 to 8. The first three fill
    // the first row and the other five go to the second, which is the last and has to take the
    // surplus.
    for (int i = 0; i < 8; ++i) boosters.emplace_back(SerializableGuid(i % 2 ? BoosterA : BoosterB), i + 1);
    rewards->Setup(ResourceCollection(boosters));
    Tick(3);
    const std::vector<BoosterRewardRow>& rows = rewards->BoosterRewardRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].AddedToRowCount, 3);
    EXPECT_EQ(rows[1].AddedToRowCount, 5) << "more than the rows hold: the rest in the last row";
    EXPECT_EQ(rows[0].Parent.Get()->GetComponentsInChildren<BoosterUnlockWidget>(true).size(), 3u);
    EXPECT_EQ(rows[1].Parent.Get()->GetComponentsInChildren<BoosterUnlockWidget>(true).size(), 5u);
    EXPECT_EQ(rewards->GetSequence()->StepCount(), 1u) << "only the booster step";
    // The canvas group sits one level above the row's parent and covers the grid as a whole, so
    // the cells stay hidden until their step plays.
    auto* grid = rows[0].Parent.Get()->Parent()->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(grid->Alpha(), 0);

    engine::Task<void> play = rewards->PlaySequence();
    Tick();
    EXPECT_EQ(grid->Alpha(), 1);
    for (BoosterUnlockWidget* cell : rewards->GetGameObject().GetComponentsInChildren<BoosterUnlockWidget>(true)) EXPECT_TRUE(cell->WasPlayed());
    // The task is still open after 101 frames and done after 121, which brackets the wait that
    // follows the cells.
    Tick(100);
    EXPECT_FALSE(play.IsCompleted()) << "1.88 s after the cells";
    Tick(20);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

TEST_F(RewardSequenceWidgetTest, AGridWithoutRowsReportsEveryBoosterOnce) {
    engine::GameObject* object = canvas->CreateChild("BareRewards");
    object->EnsureRectTransform();
    auto* bare = object->AddComponent<RewardSequenceWidget>();
    RewardSequenceWidget::Views views;
    views.BoosterUnlockPrefab = {MetaWidgetTemplates::BoosterUnlockCell};
    bare->SetViews(views);
    bare->InitAbstract(Context());
    EXPECT_TRUE(bare->PlaySequence().IsCompletedSuccessfully()) << "nothing set: nothing to play";
    bare->Setup({ResourceData(SerializableGuid(BoosterA), 1), ResourceData(SerializableGuid(BoosterB), 2)});
    // Both reports carry the number 2, although the entries hold amounts 1 and 2. The figure is
    // the number of boosters to place, not the amount of the one that found no row.
    EXPECT_EQ(Reports(RewardSequenceWidget::BoosterGridTooSmallTitle),
              (std::vector<std::string>{"Could not fit amount (2 into booster grid.", "Could not fit amount (2 into booster grid."}));
    EXPECT_TRUE(object->GetComponentsInChildren<BoosterUnlockWidget>(true).empty());
}

TEST_F(RewardSequenceWidgetTest, AStoppedCancelledOrDestroyedFlyInReleasesEverythingItHeldBack) {
    ASSERT_TRUE(Grant({ResourceData(C::Coins, 300)}));
    SetLivesStamp(4 * 1800 + 600);
    ASSERT_TRUE(Grant({ResourceData(C::MinigameLife, 1)}));
    // The grants are made once, before the loop. Holding back changes what is shown and not what
    // is owned, so each round starts again from 300 - 200 = 100.
    const ResourceCollection held{ResourceData(C::Coins, 200), ResourceData(C::MinigameLife, 1)};
    enum class End { Stop, Cancel, Destroy };
    // Destroy has to come last: it takes the reward widget and its lives counter with it, so
    // neither can be used afterwards. The outer counter is the one that can be read in each round.
    for (End end : {End::Stop, End::Cancel, End::Destroy}) {
        rewards->Setup(held);
        EXPECT_EQ(Shown(*other), 100);
        engine::CancellationTokenSource source;
        engine::Task<void> play = rewards->PlaySequence(source.Token());
        Tick(40);
        ASSERT_LT(Shown(*other), 300) << "mid-flight";
        if (end == End::Stop) rewards->StopSequence();
        if (end == End::Cancel) source.Cancel();
        if (end == End::Destroy) engine->Destroy(&rewards->GetGameObject());
        Tick(2);
        EXPECT_TRUE(play.IsCanceled()) << static_cast<int>(end);
        EXPECT_EQ(Shown(*other), 300) << static_cast<int>(end);
        // These frames give coins that were in the air time to land, which would push the counter
        // above 300 if their shares were paid again.
        Tick(120);
        EXPECT_EQ(Shown(*other), 300) << static_cast<int>(end) << ": coins still flying give nothing more";
        if (end != End::Destroy) {
            EXPECT_EQ(lives->LivesText()->GetText(), "5") << static_cast<int>(end);
        }
    }
}

TEST_F(RewardSequenceWidgetTest, CoinsFlyingIntoTheCounterAndTheCounterAtItsEnd) {
    ASSERT_TRUE(Grant({ResourceData(C::Coins, 250)}));
    // With the outer counter gone, the pictures show the widget's own counter. The pointer to it
    // is dead from here on, so PlayToTheEnd, which reads it, cannot be used in this test.
    engine->Destroy(&other->GetGameObject());
    Tick();
    rewards->Setup({ResourceData(C::Coins, 250)});
    engine::Task<void> play = rewards->PlaySequence();
    while (landings < 40 && !play.IsCompleted()) Tick();
    // At least 40 landings of 2 coins have given back 80 or more, while the last landing, which
    // returns the remainder, is still to come.
    const int midway = Shown(*coins);
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 250);
    EXPECT_GT(rewards->CoinParticles()->ParticleCount(), 20u) << "coins in the air";
    const std::string mid = Screenshot("reward_coins_mid_flight");

    for (int i = 0; i < 400 && !play.IsCompleted(); ++i) Tick();
    ASSERT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_EQ(coins->AmountText()->GetText(), "250");
    const std::string end = Screenshot("reward_coins_end");
    std::cout << "screenshots: " << mid << " " << end << "\n";
}

}  // namespace parlor::rewardsequencewidgettest
