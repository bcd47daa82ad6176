/*
 * Drives the aggregator directly, with no engine or service running: screens are pushed, taps
 * appended with explicit times, and visits read back when popped, replaced or flushed. Time is
 * passed in as an argument, so no case has to wait. A visit must be pushed before a tap can be
 * taken, and each test builds its own aggregator so that no taps carry over.
 */
#include "Services/AnalyticsService/ScreenTouch/ScreenTouchAggregator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace parlor::screentouchaggregatortest {

using Visit = ScreenTouchAggregator::Visit;

TEST(ScreenTouchAggregatorTest, ASecondTapIsTheSameTapOnlyWhenNearInBothTimeAndDistance) {
    struct Case {
        double laterMs;
        engine::Vector2 offset;
        bool kept;
    };
    // Both limits are inclusive and both must hold for a drop: (3, 4) is exactly 5 px away, so at
    // 50 ms it is dropped and at 51 ms kept, while 6 px is kept even at 30 ms.
    const Case cases[] = {
        {30, {4, 0}, false},  {50, {3, 4}, false},  {50, {5, 0}, false},
        {51, {3, 4}, true},   {50, {6, 0}, true},   {30, {0, 6}, true},
        {500, {0, 0}, true},
    };
    for (const Case& c : cases) {
        ScreenTouchAggregator aggregator;
        aggregator.PushScreen("Shop", "Main", false);
        ASSERT_TRUE(aggregator.TryAppendTap({100, 200}, 1000, 1));
        EXPECT_EQ(aggregator.TryAppendTap(engine::Vector2{100, 200} + c.offset, 1000 + c.laterMs, 2), c.kept)
            << c.laterMs << " ms, (" << c.offset.x << ", " << c.offset.y << ") px";
    }
}

TEST(ScreenTouchAggregatorTest, ADroppedTapLeavesTheWindowAtTheLastTapKept) {
    ScreenTouchAggregator aggregator;
    aggregator.PushScreen("Shop", "Main", false);
    ASSERT_TRUE(aggregator.TryAppendTap({0, 0}, 0, 1));
    EXPECT_FALSE(aggregator.TryAppendTap({0, 0}, 40, 2));
    // 80 ms after the kept tap, though only 40 after the dropped one.
    EXPECT_TRUE(aggregator.TryAppendTap({0, 0}, 80, 3));
}

TEST(ScreenTouchAggregatorTest, AVisitKeepsItsCapAndAFlushMakesRoomForAsManyAgain) {
    ScreenTouchAggregator aggregator;
    aggregator.PushScreen("MainMenu", "Main", false);
    // Taps lie 10 px and 100 ms apart, outside the repeat window, so only the cap can refuse one.
    const auto tapAt = [&](int i) { return aggregator.TryAppendTap({static_cast<float>(i * 10), 0}, i * 100.0, i); };
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(tapAt(i)) << i;
    EXPECT_FALSE(tapAt(50)) << "the 51st";
    std::vector<std::size_t> sent;
    aggregator.FlushActive([&](const Visit& visit) { sent.push_back(visit.Taps.size()); });
    EXPECT_EQ(sent, std::vector<std::size_t>{50});
    // The flush empties the visit but leaves it open, so taps 51 to 100 fit without another push.
    for (int i = 51; i < 101; ++i) EXPECT_TRUE(tapAt(i)) << i;
    EXPECT_FALSE(tapAt(101));

    // Neither a cap below one nor a negative window is taken.
    aggregator.Configure(0, -5, 0);
    EXPECT_EQ(aggregator.MaxTapsPerVisit(), 1);
    aggregator.PushScreen("Shop", "Main", false);
    EXPECT_TRUE(aggregator.TryAppendTap({0, 0}, 0, 1));
    // Far off in time and distance, so it is the cap of one that refuses it.
    EXPECT_FALSE(aggregator.TryAppendTap({500, 500}, 1000, 2));
}

TEST(ScreenTouchAggregatorTest, TheTopTakesTheTapsAndVisitsLeaveFromAnywhereInTheStack) {
    ScreenTouchAggregator aggregator;
    EXPECT_FALSE(aggregator.TryAppendTap({1, 1}, 0, 1)) << "no visit";
    aggregator.PushScreen("MainMenu", "Main", false);
    aggregator.TryAppendTap({1, 1}, 0, 1);
    aggregator.PushScreen("LivesPopup", "Main", true);
    aggregator.TryAppendTap({2, 2}, 100, 2);
    aggregator.PushScreen("ShopPopup", "Main", true);
    EXPECT_TRUE(aggregator.IsTopVisitOverlay());

    // The lower popup closes with its tap; the top one still takes the next.
    auto lower = aggregator.PopScreen("LivesPopup");
    ASSERT_TRUE(lower);
    ASSERT_EQ(lower->Taps.size(), 1u);
    // The third argument comes back as UnixMs; the second only places the tap in time against the
    // last one.
    EXPECT_EQ(lower->Taps[0].UnixMs, 2);
    EXPECT_TRUE(lower->IsOverlaySurface);
    aggregator.TryAppendTap({3, 3}, 200, 3);
    EXPECT_FALSE(aggregator.PopScreen("LivesPopup")) << "closed already";

    // Shown again: the old visit comes back with its taps and a fresh one is on top.
    auto replaced = aggregator.PushScreen("MainMenu", "Game_LiquidSort", false);
    // Pushing an id already in the stack hands back its old visit, still with the state it was
    // opened under.
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->Taps.size(), 1u);
    EXPECT_EQ(replaced->GameState, "Main");
    EXPECT_FALSE(aggregator.IsTopVisitOverlay());

    std::vector<std::string> flushed;
    aggregator.FlushActive([&](const Visit& visit) { flushed.push_back(visit.ScreenId + " " + visit.GameState); });
    EXPECT_EQ(flushed, std::vector<std::string>{"ShopPopup Main"}) << "the fresh visit holds no taps";
    // Flushing closes nothing: both visits stay until popped by id.
    EXPECT_TRUE(aggregator.HasActiveScreen());
    aggregator.PopScreen("ShopPopup");
    aggregator.PopScreen("MainMenu");
    EXPECT_FALSE(aggregator.HasActiveScreen());
    EXPECT_FALSE(aggregator.IsTopVisitOverlay());
}

}  // namespace parlor::screentouchaggregatortest
