/*
 * Checks the counts that the analytics object reports for a level's lose, abandon, win and start
 * events. A container is built with a drawn board and a fixed remaining time, the board is then
 * changed directly, and the parameters are compared whole.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/Analytics/CtcLevelDataAnalytics.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"

namespace parlor::capturecat {
namespace {

using test::Block;

std::shared_ptr<CaptureCatModelContainer> Container() {
    auto level = std::make_shared<CaptureCatLevelData>(test::DrawLevel({"rrb.."}));
    level->TimeLimit = 60;
    // Two reds and one blue, so that one red can go while its colour stays.
    level->Blocks = {Block({{3, 0}}, CtcColor::Red, 1), Block({{4, 0}}, CtcColor::Blue, 2), Block({{0, 1}}, CtcColor::Red, 1)};
    // The drawing has a single row, y = 0, so the cell under the block at (0, 1) needs its floor
    // added by hand.
    level->Floors.push_back({{0, 1}});
    auto container = std::make_shared<CaptureCatModelContainer>();
    container->LevelData = level;
    // Built last from the level, after the blocks and the extra floor are in it.
    container->Board = test::BuildBoard(*level);
    // Not a whole number on purpose of rounding: 12.3 s is reported as 13, so part of a second
    // counts as a full one.
    container->SetRemainingTime(std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::milliseconds(12'300)));
    return container;
}

TEST(CtcLevelDataAnalyticsTest, EachLevelEventCarriesItsOwnCounts) {
    const auto container = Container();
    CtcBoardModel& board = *container->Board;
    // Cat 0 is left halfway through its capture and cat 1 completes it. Both count as captured,
    // which gives 2 captured and 1 remaining, the blue.
    board.Cats()[0]->BeginCapture();
    board.Cats()[1]->BeginCapture();
    board.Cats()[1]->CompleteCapture();
    // The red block at (3, 0) has begun its destruction: destroyed, and only the other red block keeps red.
    board.GetBlockById(0)->DecrementCapacity(1);
    CtcLevelDataAnalytics analytics(container);

    const auto lose = analytics.AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Lose);
    ASSERT_TRUE(lose.has_value());
    EXPECT_EQ(*lose, (AnalyticsParameters{{"cats_remaining", std::int64_t{1}},
                                          {"blocks_remaining", std::int64_t{2}},
                                          {"unique_colors_remaining", std::int64_t{2}},
                                          {"cats_captured_total", std::int64_t{2}},
                                          {"blocks_destroyed_total", std::int64_t{1}}}));
    // Changes the board after the analytics object was made; the new count shows that it reads the
    // board at each call.
    board.GetBlockById(2)->DecrementCapacity(1);
    EXPECT_EQ(analytics.AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Abandon)->at("unique_colors_remaining"),
              AnalyticsValue{std::int64_t{1}})
        << "the colour of a block being destroyed leaves the count";

    EXPECT_EQ(*analytics.AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Win),
              (AnalyticsParameters{{"time_remaining_seconds", std::int64_t{13}}}));
    // The start event returns a value holding an empty set, not an empty optional.
    EXPECT_TRUE(analytics.AdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Start)->empty());
}

}  // namespace
}  // namespace parlor::capturecat
