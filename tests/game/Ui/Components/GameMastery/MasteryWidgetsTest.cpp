/*
 * Puts known wins into the level-progression model, builds mastery widgets from their templates
 * and compares what they show with ladders set up as test configs. The ladders are registered
 * before the widgets start, and a test sets progress before it builds the widget that reads it. A
 * stored level index counts from zero, so the wins shown and compared with a ladder are index + 1.
 * A second fixture swaps in a longer ladder for one game, so that its badge track has to scroll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Game/Modules/Mastery/MasteryProgressionConfig.h"
#include "Game/Modules/RedDot/AddRedDotCommand.h"
#include "Game/Modules/RedDot/RedDotIds.h"
#include "Ui/Components/GameMastery/GameMasteriesSectionWidget.h"
#include "Ui/Components/GameMastery/GameMasteryCellWidget.h"
#include "Ui/Components/GameMastery/GameMasteryProgressWidget.h"
#include "Ui/Components/GameMastery/MasteryBadgeCountCellWidget.h"
#include "Ui/Components/GameMastery/MasteryBadgeWidget.h"
#include "Ui/Components/GameMastery/MasteryBadgesSectionWidget.h"
#include "Ui/Components/RedDot/RedDotWidget.h"
#include "Ui/Components/SliderWidget.h"
#include "Services/ConfigService/ConfigService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor::masterywidgetstest {

using nlohmann::json;

// TableSort, LiquidSort, ArrowsAway and CaptureCat climb (1, 10, 25); ColumnSort's first badge
// needs 5 wins.
class MasteryWidgetsTest : public test::MetaWidgetsTest {
protected:
    static constexpr const char* Ladder = "3a3a3a3a3a3a3a3a3a3a3a3a3a3a3a3a";
    static constexpr const char* LateLadder = "5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c";

    // Builds the config body of a ladder. The position in the list is the badge index, so badges
    // must be given in ascending order of wins: the tests take entry index - 1 as the previous
    // badge. Badges({{1, "Bronze"}}) gives an object whose "Entries" array holds one object with
    // RequiredWins 1 and BadgeName "Bronze".
    static json Badges(const std::vector<std::pair<int, std::string>>& badges) {
        json entries = json::array();
        for (const auto& [wins, name] : badges) entries.push_back({{"RequiredWins", wins}, {"BadgeName", name}});
        return {{"Entries", entries}};
    }

    // The ladders have to be in the config lists before StartWidgets runs. Because Ladders is
    // virtual, a derived fixture changes the data without repeating this order.
    void SetUp() override {
        Ladders();
        StartWidgets();
    }
    // Index 2 is ColumnSort and index 3 ArrowsAway, so the order of the base fixture's list
    // matters and it must already hold four games. The fifth game is appended here. The id string
    // is the link: the one in a minigame's mastery field has to equal the one in the extra config,
    // or the game has no ladder to find.
    virtual void Ladders() {
        minigames[0].mastery = Ladder;
        minigames[1].mastery = Ladder;
        minigames[2].mastery = LateLadder;
        minigames[3].mastery = Ladder;
        minigames.push_back({"70707070707070707070707070707070", 7, 40, "CaptureCatLevelsSequence", Ladder});
        extraConfigs.push_back({"Ladder", Ladder, "MasteryProgressionConfig", Badges({{1, "Bronze"}, {10, "Silver"}, {25, "Gold"}})});
        extraConfigs.push_back({"LateLadder", LateLadder, "MasteryProgressionConfig", Badges({{5, "Novice"}, {8, "Adept"}})});
    }
    // Writes straight to the model, without a command. Index 13 means 14 wins. The default state
    // marks the game as unlocked, which is what brings it into the totals of the badge counts. A
    // failed ASSERT leaves this helper but not the calling test.
    void Progress(MiniGameType type, std::int32_t levelIndex, LevelSequenceState state = LevelSequenceState::Unlocked) {
        auto* model = Meta()->LevelProgressionModel.Find(type);
        ASSERT_NE(model, nullptr);
        model->SequenceState = state;
        model->CurrentLevelIndex = levelIndex;
    }
    // Makes one badge of a game's ladder. The index must lie inside the ladder, as it is not
    // checked. EXPECT with an early return stands in for ASSERT, which can't be used in a function
    // that returns a value; callers check for null.
    MasteryBadgeWidget* Badge(MiniGameType game, std::int32_t index) {
        const auto* ladder = Service<MasteryDataProvider>().GetRankCatalog(game);
        EXPECT_NE(ladder, nullptr);
        if (!ladder) return nullptr;
        const std::optional<MasteryProgressionEntry> previous =
            index > 0 ? std::optional<MasteryProgressionEntry>((*ladder)[index - 1]) : std::nullopt;
        // The set-up lambda captures by value, so it works on its own copies of both entries and
        // doesn't depend on the catalog pointer.
        const MasteryProgressionEntry entry = (*ladder)[index];
        MasteryBadgeWidget* badge = Make<MasteryBadgeWidget>(MetaWidgetTemplates::MasteryBadge, [=](MasteryBadgeWidget& widget) {
            widget.Setup(game, previous, entry, index);
        });
        Tick();  // the bubble is placed a frame after the set-up
        return badge;
    }
    // The texts of a new badge-count section, rank by rank.
    std::vector<std::string> RankCounts() {
        // Each call builds a section of its own, so the counts reflect the progress set just
        // before. If the section can't be made the list stays empty, and the comparison in the
        // test fails instead of crashing.
        MasteryBadgesSectionWidget* ranks = Make<MasteryBadgesSectionWidget>(MetaWidgetTemplates::MasteryBadgesSection,
                                                                             [](MasteryBadgesSectionWidget& w) { w.Setup(); });
        std::vector<std::string> counts;
        if (!ranks) return counts;
        for (MasteryBadgeCountCellWidget* cell : ranks->GetGameObject().GetComponentsInChildren<MasteryBadgeCountCellWidget>(true))
            counts.push_back(cell->CountText()->GetText());
        return counts;
    }
    // Reads the bubble's own active flag, so the state of its parents doesn't blur the answer.
    static bool BubbleShown(const MasteryBadgeWidget& badge) { return badge.GetViews().ProgressBubble.Get()->GetGameObject().ActiveSelf(); }
};

TEST_F(MasteryWidgetsTest, ABadgeShowsItsLevelTheBarFromThePreviousBadgeAndTheBubbleOnlyWhenItComesNext) {
    // Index 13 is 14 wins: past 1 and 10 but short of 25, so the badge held is index 1 and the
    // next is index 2.
    Progress(MiniGameType::LiquidSort, 13);
    std::int32_t current = -1;
    Service<MasteryDataProvider>().GetCurrentlyUnlockedBadge(MiniGameType::LiquidSort, current);
    EXPECT_EQ(current, 1);

    MasteryBadgeWidget* next = Badge(MiniGameType::LiquidSort, 2);
    ASSERT_NE(next, nullptr);
    const MasteryBadgeWidget::Views& views = next->GetViews();
    EXPECT_EQ(views.BadgeAmountText.Get()->GetText(), "Level 25");
    // The bar runs from the previous badge to this one: 25 - 10 = 15 long, with 14 - 10 = 4
    // filled. The text beside it gives the total wins, 14, not the 4.
    EXPECT_FLOAT_EQ(views.ProgressSlider.Get()->MaxValue(), 15);
    EXPECT_FLOAT_EQ(views.ProgressSlider.Get()->Progress(), 4);
    EXPECT_EQ(views.ProgressText.Get()->GetText(), "14");
    ASSERT_TRUE(BubbleShown(*next));
    // The position can be judged only once the layout has given the bar a width. The plain share
    // of 4/15 holds here because it falls between the end margins that BubbleX keeps.
    const float width = views.ProgressBubble.Get()->ParentRect().Size().x;
    ASSERT_GT(width, 0);
    EXPECT_NEAR(views.ProgressBubble.Get()->AnchoredPosition().x, width * 4 / 15, 0.01);

    // Badge 1 is already held, so its bar spans 10 - 1 = 9 and it has no bubble.
    MasteryBadgeWidget* held = Badge(MiniGameType::LiquidSort, 1);
    ASSERT_NE(held, nullptr);
    EXPECT_FLOAT_EQ(held->GetViews().ProgressSlider.Get()->MaxValue(), 9);
    EXPECT_EQ(held->GetViews().BadgeAmountText.Get()->GetText(), "Level 10");
    EXPECT_FALSE(BubbleShown(*held));

    // Below its first badge's wins a game still holds that badge: the bubble sits on badge 1.
    Progress(MiniGameType::ColumnSort, 0);
    MasteryBadgeWidget* first = Badge(MiniGameType::ColumnSort, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(BubbleShown(*first));
    EXPECT_EQ(first->GetViews().ProgressText.Get()->GetText(), "1");
    // The span is 8 - 5 = 3. With 1 win the game is still below the start of this bar, yet the
    // text keeps the real total.
    EXPECT_FLOAT_EQ(first->GetViews().ProgressSlider.Get()->MaxValue(), 3);
}

TEST_F(MasteryWidgetsTest, TheBubbleKeepsOffBothEndsOfTheBarAndTheLeftBoundWins) {
    struct Case {
        float width;
        std::int32_t progress, span;
        float expected;
    };
    // The last two arguments of BubbleX are the margins, 30 on each side. 300 * 4 / 15 = 80 lies
    // between them; 0 is raised to 30; 300 and 400 are cut to 300 - 30 = 270. At width 40 the
    // right bound, 10, lies left of the left bound, 30, and 30 is the result. A span of 0 gives no
    // share to compute and also ends at 30.
    const std::vector<Case> cases = {
        {300, 4, 15, 80}, {300, 0, 15, 30}, {300, 15, 15, 270}, {300, 20, 15, 270}, {40, 1, 2, 30}, {300, 3, 0, 30},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MasteryBadgeWidget::BubbleX(c.width, c.progress, c.span, 30, 30), c.expected) << c.progress << "/" << c.span;
}

TEST_F(MasteryWidgetsTest, TheSectionsListTheGamesByBadgeAndCountTheGamesAtEachRank) {
    // The wins are 4, 14, 10 and 31, which give badges 0, 1, 1 and 2. ColumnSort reaches badge 1
    // with 10 wins because its own ladder asks for 8. CaptureCat gets no progress here and stays
    // out of the totals.
    Progress(MiniGameType::TableSort, 3);
    Progress(MiniGameType::LiquidSort, 13);
    Progress(MiniGameType::ColumnSort, 9);
    Progress(MiniGameType::ArrowsAway, 30);
    // The dot is raised for one badge of one game before the section is built, so exactly one
    // cell, the ArrowsAway one at the top, must show it.
    AddRedDotCommandExtensions::ExecuteAddRedDotCommand(Commands(), RedDotIds::MasteryBadge(2, "ArrowsAway"));

    GameMasteriesSectionWidget* games = Make<GameMasteriesSectionWidget>(MetaWidgetTemplates::GameMasteriesSection,
                                                                         [](GameMasteriesSectionWidget& w) { w.Setup(); });
    ASSERT_NE(games, nullptr);
    std::vector<std::string> levels;
    std::vector<bool> dots;
    for (GameMasteryCellWidget* cell : games->GetGameObject().GetComponentsInChildren<GameMasteryCellWidget>(true)) {
        levels.push_back(cell->LevelText()->GetText());
        dots.push_back(cell->RedDot()->IsShowing());
    }
    // Highest badge first: ArrowsAway, then LiquidSort and ColumnSort, which share badge 1, then
    // TableSort.
    EXPECT_EQ(levels, (std::vector<std::string>{"Level 31", "Level 14", "Level 10", "Level 4"}));
    EXPECT_EQ(dots, (std::vector<bool>{true, false, false, false}));

    // A game counts at its own rank and at each rank below: four games hold badge 0, three of them
    // reach badge 1, and ArrowsAway alone reaches badge 2.
    EXPECT_EQ(RankCounts(), (std::vector<std::string>{"4/4", "3/4", "1/4"}));
    Screenshot("mastery_sections");
}

TEST_F(MasteryWidgetsTest, ABadgeCountReadsTheGamesAtOrAboveItsRankOverTheUnlockedGames) {
    // Badges are 0, 1, 0, 2 and 0. ColumnSort counts at the first rank with a single win, although
    // its first badge asks for 5, hence 5/5. LiquidSort and ArrowsAway make 2/5. CaptureCat has
    // progress here, so the total is five.
    Progress(MiniGameType::TableSort, 0);
    Progress(MiniGameType::LiquidSort, 13);
    Progress(MiniGameType::ColumnSort, 0);
    Progress(MiniGameType::ArrowsAway, 30);
    Progress(MiniGameType::CaptureCat, 2);
    EXPECT_EQ(RankCounts(), (std::vector<std::string>{"5/5", "2/5", "1/5"}));
}

// ArrowsAway climbs a ladder longer than the track's view: (1, 5, 10, 15, 20, 30).
class GameMasteryProgressWidgetTest : public MasteryWidgetsTest {
protected:
    static constexpr const char* LongLadder = "7e7e7e7e7e7e7e7e7e7e7e7e7e7e7e7e";

    // The base version must run first: it gives ArrowsAway the common ladder, which would
    // otherwise overwrite the long one set here.
    void Ladders() override {
        MasteryWidgetsTest::Ladders();
        minigames[3].mastery = LongLadder;
        extraConfigs.push_back({"LongLadder", LongLadder, "MasteryProgressionConfig",
                                Badges({{1, "I"}, {5, "II"}, {10, "III"}, {15, "IV"}, {20, "V"}, {30, "VI"}})});
    }
    // Finds the ladder through the game's config reference rather than the rank catalog, since the
    // track's set-up takes the config itself. The lambda holds a pointer, not a copy.
    GameMasteryProgressWidget* Track() {
        const MinigameConfig* game = Service<LevelProgressionDataProvider>().GetMinigameConfig(MiniGameType::ArrowsAway);
        EXPECT_NE(game, nullptr);
        const MasteryProgressionConfig* ladder = game ? game->MasteryConfig.Get(&Service<ConfigService>()) : nullptr;
        EXPECT_NE(ladder, nullptr);
        return Make<GameMasteryProgressWidget>(MetaWidgetTemplates::GameMasteryProgress, [ladder](GameMasteryProgressWidget& w) {
            w.Setup(MiniGameType::ArrowsAway, ladder);
        });
    }
};

TEST_F(GameMasteryProgressWidgetTest, TheTrackOpensOnTheCurrentBadgePaddedAndAtItsStartForTheFirstBadge) {
    struct Case {
        std::int32_t levelIndex;
        int currentBadge;
    };
    // A start cell, then one cell per badge after the first.
    const std::vector<Case> cases = {{0, 0}, {3, 0}, {4, 1}, {13, 2}, {40, 5}};
    for (const Case& c : cases) {
        Progress(MiniGameType::ArrowsAway, c.levelIndex);
        GameMasteryProgressWidget* track = Track();
        ASSERT_NE(track, nullptr) << c.levelIndex;
        engine::RecyclingScrollList& list = *track->GetViews().ProgressScroller.Get();
        const GameMasteryProgressWidget::Views& views = track->GetViews();
        // Six badges make six cells: the start cell takes the place of badge 0, so cell i shows
        // badge i. The start cell has its own width; the others share the bar size.
        ASSERT_EQ(list.NumberOfCells(), 6);
        EXPECT_FLOAT_EQ(list.CellSize(0), views.StartBadgeWidth);
        EXPECT_FLOAT_EQ(list.CellSize(3), views.BadgeProgressBarSize);
        ASSERT_GT(list.MaxScrollPosition(), 0) << "the track is longer than its view";
        // Away from the first badge the track scrolls to that badge's cell plus the padding. The
        // cap matters near the end, where the list can't scroll that far.
        const float expected = c.currentBadge == 0
                                   ? 0.0f
                                   : std::min(list.MaxScrollPosition(), list.CellStart(c.currentBadge) + views.ProgressScrollerPadding);
        EXPECT_FLOAT_EQ(list.ScrollPosition(), expected) << "level index " << c.levelIndex;

        // Every cell in view is a set-up badge of this track, its bubble on the one that comes next.
        for (int i = std::max(list.FirstVisibleIndex(), 1); i <= list.LastVisibleIndex(); ++i) {
            auto* badge = list.ActiveCell(i)->GetComponent<MasteryBadgeWidget>();
            ASSERT_NE(badge, nullptr) << i;
            ASSERT_TRUE(badge->IsInitialized() && badge->Params()) << i;
            EXPECT_EQ(badge->Params()->BadgeIndex, i);
            // The bar in cell i starts at badge i - 1: cell 3 starts at 10 wins. On the last badge
            // no cell matches currentBadge + 1, so no bubble may show.
            EXPECT_EQ(badge->Params()->PreviousBadgeEntry->RequiredWins, (std::vector<int>{1, 5, 10, 15, 20, 30})[i - 1]);
            EXPECT_EQ(BubbleShown(*badge), i == c.currentBadge + 1) << i;
        }
        // At scroll position 0 the start cell is in view and can be inspected.
        if (c.currentBadge == 0) {
            ASSERT_NE(list.ActiveCell(0), nullptr);
            EXPECT_EQ(list.ActiveCell(0)->GetComponent<MasteryBadgeWidget>(), nullptr) << "the start cell";
        }
        if (c.levelIndex == 13) Screenshot("mastery_track");
        // Removes the track and lets a frame pass, so the next case builds its own with the new
        // progress.
        track->GetEngine().Destroy(&track->GetGameObject());
        Tick();
    }

    // A new set-up of a shown track lists the new ladder at once.
    GameMasteryProgressWidget* track = Track();
    ASSERT_NE(track, nullptr);
    const MasteryProgressionConfig* shortLadder = Service<LevelProgressionDataProvider>()
                                                      .GetMinigameConfig(MiniGameType::LiquidSort)
                                                      ->MasteryConfig.Get(&Service<ConfigService>());
    track->Setup(MiniGameType::LiquidSort, shortLadder);
    // The three-badge ladder gives a start cell and two badges, down from six cells. No frame
    // passes between the set-up and this check.
    EXPECT_EQ(track->GetViews().ProgressScroller.Get()->NumberOfCells(), 3);
}

}  // namespace parlor::masterywidgetstest
