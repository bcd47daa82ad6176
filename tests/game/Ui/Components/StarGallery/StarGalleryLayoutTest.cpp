/*
 * These tests build a star gallery layout from plain settings, sections and a widget height, then
 * check the numbers it computes. Star thresholds are sorted into one column of cells, highest at
 * the top, and the same cells give the background sizes and the tube segments beside them. A star
 * count becomes a height from the bottom of the tube, and that height then drives the segment
 * fills and the scroll position. The last tests cover which rewards stay visible for a star count,
 * and the arithmetic of a star climb. No widget or engine object is created, so expected values
 * can be worked out by hand from the cell heights.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Ui/Components/StarGallery/StarGalleryLayout.h"
#include "engine/core/Console.h"

namespace parlor {
namespace {

using Layout = StarGalleryLayout;

constexpr float WidgetHeight = 1000;  // a starting piece of 0.3 of it: 300

// Reward cells of 100 and unlock cells of 80 keep the sums below easy to follow. Every other
// setting keeps its default, so a test changes only what it is about.
Layout::Settings Plain() {
    Layout::Settings settings;
    settings.RewardCellHeight = 100;
    settings.MinigameUnlockCellHeight = 80;
    return settings;
}

// Takes the settings by value, so the caller's own copy stays without the starting piece and can
// be used for comparison.
Layout::Settings WithStartingPiece(Layout::Settings settings = Plain()) {
    settings.HasTubeStartingPiece = true;
    return settings;
}

// A section without a game contributes its rewards only, with no unlock cell of 80 beneath them.
Layout::Section Rewards(std::vector<std::int32_t> thresholds) { return {std::nullopt, std::move(thresholds)}; }

// Lists the thresholds in cell order, which runs from the top of the gallery down.
std::vector<std::int32_t> Thresholds(const Layout& layout) {
    std::vector<std::int32_t> thresholds;
    for (const Layout::RewardCell& cell : layout.RewardCells()) thresholds.push_back(cell.Threshold);
    return thresholds;
}

TEST(StarGalleryLayoutTest, AGameSectionWithThreeRewardsGivesFourCellsByDescendingThresholdItsLowestRewardTaller) {
    Layout::Settings settings = Plain();
    settings.FirstSectionRewardExtraHeight = 20;
    // The game unlocks at 10 stars, and its rewards are deliberately out of order so that the
    // sorting shows.
    const Layout::Section game{10, {30, 15, 20}};
    const Layout layout(settings, {game}, WidgetHeight);
    EXPECT_EQ(Thresholds(layout), (std::vector<std::int32_t>{30, 20, 15, 10}));
    std::vector<int> entries;
    std::vector<float> heights;
    for (const Layout::RewardCell& cell : layout.RewardCells()) {
        entries.push_back(cell.EntryIndex);
        heights.push_back(cell.Height);
    }
    // An entry index points into the unsorted input: 20 stars was given third, so its cell carries
    // 2. The unlock cell comes from no reward entry and carries -1.
    EXPECT_EQ(entries, (std::vector<int>{0, 2, 1, -1}));
    // The reward at 15 is the lowest, so it gets 100 + 20 = 120. The unlock cell below it stays at
    // 80, and the four add up to the 400 checked next.
    EXPECT_EQ(heights, (std::vector<float>{100, 100, 120, 80}));
    EXPECT_EQ(layout.BackgroundSizes(), (std::vector<float>{400}));
    EXPECT_FLOAT_EQ(layout.TotalContentHeight(), 400);
    EXPECT_EQ(layout.TubeSizes(), (std::vector<float>{100, 100, 120, 80}));

    // The starting piece joins the lowest cell, the lowest background and the tube.
    const Layout started(WithStartingPiece(settings), {game}, WidgetHeight);
    EXPECT_FLOAT_EQ(started.RewardCells().back().Height, 380);
    EXPECT_EQ(started.BackgroundSizes(), (std::vector<float>{700}));
    EXPECT_EQ(started.TubeSizes(), (std::vector<float>{100, 100, 120, 80, 300}));
    // Each offset is the running sum of the tube sizes from the top, so it marks the lower edge of
    // its segment: 100, 100 + 100, then + 120, + 80 and + 300.
    EXPECT_EQ(started.TubeCumOffsets(), (std::vector<float>{100, 200, 320, 400, 700}));
    EXPECT_TRUE(started.IsBottomPiece(4));
    EXPECT_FALSE(started.IsBottomPiece(3));
    EXPECT_FLOAT_EQ(started.ComputeEffectiveCellSize(3), 80) << "the lowest cell without the piece";
}

TEST(StarGalleryLayoutTest, SectionsStackTopFirstAndASectionWithoutGameOrEntriesIsLoggedAndLeftOut) {
    engine::ConsoleCapture console;
    // The middle section has neither game nor entries. The last one unlocks at 0 stars, which is a
    // real threshold and still gets its own cell.
    const Layout layout(Plain(), {Rewards({40, 11}), {std::nullopt, {}}, {0, {5, 15}}}, WidgetHeight);
    EXPECT_EQ(Thresholds(layout), (std::vector<std::int32_t>{40, 11, 15, 5, 0}));
    // Two backgrounds for three sections: 100 + 100 for the first, and 100 + 100 + 80 for the
    // last. The empty one leaves no zero entry behind.
    EXPECT_EQ(layout.BackgroundSizes(), (std::vector<float>{200, 280}));
    EXPECT_EQ(layout.RewardCells()[2].SectionIndex, 2) << "cells keep their section's index";
    EXPECT_TRUE(console.Contains("[StarGallery] Section at index 1 has no entries \xE2\x80\x94 columns will misalign."));
    EXPECT_EQ(console.Count(engine::LogType::Error), 1u);
}

TEST(StarGalleryLayoutTest, TheProgressClimbsEachCellInShareOfItsThresholdSpan) {
    struct Case {
        bool startingPiece;
        double stars;
        float height;
    };
    // Cells of 100 at 30, 20 and 10 stars, from the top.
    const std::vector<Case> cases = {{false, 0, 0},      {false, 5, 50},      {false, 10, 100},    {false, 15, 150},
                                     {false, 29.5, 295}, {false, 30, 300},    {false, 99, 300},    {true, 0, 300},
                                     {true, 5, 350},     {true, 30, 600},     {false, -3, 0}};
    for (const Case& c : cases) {
        const Layout layout(c.startingPiece ? WithStartingPiece() : Plain(), {Rewards({10, 20, 30})}, WidgetHeight);
        EXPECT_FLOAT_EQ(layout.ComputeProgressFromBottom(c.stars), c.height) << c.stars << (c.startingPiece ? " with piece" : "");
    }

    // Threshold lines inside the cells move the tube's joints by the line offsets.
    Layout::Settings lined = Plain();
    lined.RewardLineOffset = 30;
    const Layout layout(lined, {Rewards({10, 20, 30})}, WidgetHeight);
    // Both joints move down by 30: the lowest segment shrinks to 70, the middle one keeps its 100
    // and the top one grows to 130. The total is still 300, so 30 stars reaches the same end as
    // before.
    EXPECT_EQ(layout.TubeSizes(), (std::vector<float>{130, 100, 70}));
    EXPECT_FLOAT_EQ(layout.ComputeProgressFromBottom(10), 70);
    EXPECT_FLOAT_EQ(layout.ComputeProgressFromBottom(20), 170);
    EXPECT_FLOAT_EQ(layout.ComputeProgressFromBottom(30), 300);
}

TEST(StarGalleryLayoutTest, TheSegmentsFillUpToTheProgressAndOneCarriesTheIndicator) {
    struct Case {
        const char* name;
        double stars;
        std::vector<float> fills;  // tube cells from the top
        int indicator;             // the one carrying it
    };
    // With the starting piece: cells at 30, 20, 10, then the piece.
    const std::vector<Case> cases = {
        {"0 stars: at the bottom of the lowest segment", 0, {0, 0, 0, 1}, 2},
        {"half way up the middle cell", 15, {0, 0.5f, 1, 1}, 1},
        {"at a threshold: the bottom of the cell above", 20, {0, 1, 1, 1}, 0},
        {"every threshold passed: the top segment full", 30, {1, 1, 1, 1}, 0},
        {"beyond the top", 70, {1, 1, 1, 1}, 0},
    };
    const Layout layout(WithStartingPiece(), {Rewards({10, 20, 30})}, WidgetHeight);
    for (const Case& c : cases) {
        const float progress = layout.ComputeProgressFromBottom(c.stars);
        std::vector<float> fills;
        int carrying = -1, carriers = 0;
        for (int i = 0; i < static_cast<int>(layout.TubeSizes().size()); ++i) {
            const Layout::SegmentFill fill = layout.ComputeSegmentFill(i, progress);
            fills.push_back(fill.Fill);
            // The starting piece is left out of the count, because at 0 stars the progress lies
            // exactly on its upper edge. The check is that exactly one of the other segments
            // carries the indicator.
            if (fill.CarriesIndicator && !layout.IsBottomPiece(i)) {
                carrying = i;
                ++carriers;
            }
        }
        EXPECT_EQ(fills, c.fills) << c.name;
        EXPECT_EQ(carrying, c.indicator) << c.name;
        EXPECT_EQ(carriers, 1) << c.name;
    }
    // Content of 600 less a progress of 300 puts the point 300 from the top. Taking off the margin
    // of 400 gives -100, so the result is not clamped to zero here.
    EXPECT_FLOAT_EQ(layout.ScrollPositionFor(layout.ComputeProgressFromBottom(0)), 600 - 300 - 400)
        << "the progress sits the margin below the view's top";
}

TEST(StarGalleryLayoutTest, OnlyTheAskedNumberOfRewardsNearestTheIndicatorShow) {
    struct Case {
        const char* name;
        std::int32_t maxUnreached, maxReached;
        double stars;
        std::optional<std::set<int>> visible;  // cells at 50, 40, 30, 20, 10 from the top
    };
    // A limit of -1 means no limit. At 25 stars cells 3 and 4 (20 and 10) are reached, and the two
    // nearest unreached ones are 2 and 1 (30 and 40). With no limit set the result is nullopt,
    // whereas a limit that happens to hide nothing still returns the full set.
    const std::vector<Case> cases = {
        {"no limits: all", -1, -1, 25, std::nullopt},
        {"two unreached: the two above the indicator, every reached", 2, -1, 25, std::set<int>{1, 2, 3, 4}},
        {"two unreached with none reached", 2, -1, 0, std::set<int>{3, 4}},
        {"two unreached, all reached", 2, -1, 50, std::set<int>{0, 1, 2, 3, 4}},
        {"one reached: the highest", 2, 1, 25, std::set<int>{1, 2, 3}},
        {"at a threshold it is reached", 1, 0, 30, std::set<int>{1}},
    };
    for (const Case& c : cases) {
        Layout::Settings settings = Plain();
        settings.MaxNotYetReachedRewards = c.maxUnreached;
        settings.MaxReachedRewards = c.maxReached;
        const Layout layout(settings, {Rewards({10, 20, 30, 40, 50})}, WidgetHeight);
        EXPECT_EQ(layout.ComputeVisibleRewardIndices(c.stars), c.visible) << c.name;
    }

    Layout::Settings firstUnlock = Plain();
    firstUnlock.OnlyShowFirstMinigameUnlockWhenReached = true;
    const Layout layout(firstUnlock, {Rewards({60}), {20, {10, 30}}}, WidgetHeight);  // 60, 30, 20 (unlock), 10
    // Until the game's 20 stars are reached only its unlock cell, index 2, is visible. Even the
    // reward at 10, already passed with 15 stars, is hidden.
    EXPECT_EQ(layout.ComputeVisibleRewardIndices(15), (std::optional<std::set<int>>{std::set<int>{2}}));
    EXPECT_EQ(layout.ComputeVisibleRewardIndices(20), std::nullopt) << "reached: the limits apply again";
}

TEST(StarGalleryLayoutTest, AClimbHandsStarsBackAtEightyFivePercentAndPassesEveryThresholdOnItsWay) {
    struct Due {
        double value;
        std::int32_t restore, due;
    };
    // Five stars from 10 to 15.
    for (const Due& c : std::vector<Due>{{10, 5, 0}, {10.84, 5, 0}, {10.85, 5, 1}, {11.5, 5, 1}, {11.85, 5, 2},
                                         {13.85, 5, 4}, {14.85, 5, 5}, {15, 5, 5}, {15, 3, 3}, {9, 5, 0}})
        EXPECT_EQ(Layout::DueStars(c.value, 10, c.restore), c.due) << c.value << " of " << c.restore;

    const Layout layout(Plain(), {{0, {5, 10, 12, 15}}}, WidgetHeight);  // 15, 12, 10, 5, 0 (unlock)
    struct Passed {
        double previous, current;
        std::vector<int> cells;
    };
    // A threshold counts as passed when previous < threshold <= current. Steps that join up, such
    // as 10 to 14.99 and 14.99 to 15, therefore report each cell once. A climb must start below 0,
    // here at -1, to pass the unlock cell at 0.
    for (const Passed& c : std::vector<Passed>{{10, 15, {0, 1}}, {10, 14.99, {1}}, {14.99, 15, {0}}, {12, 12, {}}, {-1, 5, {3, 4}}})
        EXPECT_EQ(layout.PassedRewardCells(c.previous, c.current), c.cells) << c.previous << " to " << c.current;
}

}  // namespace
}  // namespace parlor
