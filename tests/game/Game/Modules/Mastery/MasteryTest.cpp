/*
 * Tests mastery badges at two levels: the static rule functions on plain values, then
 * MasteryDataProvider on a booted test save. A game's rank is the zero-based position of its badge
 * in the ladder, with -1 for no badge. The fixture installs the ladders before booting; each
 * provider test then sets the level progression it needs, or passes a level index directly, and
 * reads ranks, counts and lists back through the provider.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Mastery/GameMasterySortRules.h"
#include "Game/Modules/Mastery/MasteryBadgeCountRules.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Game/Modules/Mastery/MasteryProgressionConfig.h"
#include "Game/Modules/Mastery/MasteryRedDotRules.h"
#include "Game/Modules/RedDot/RedDotIds.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "support/MetaSaveFixture.h"

namespace parlor {
namespace {

using nlohmann::json;

// A game at rank r adds one to each count from 0 to r, so ranks 2, 0 and 1 give 3, 2, 1. A rank
// count of zero yields an empty list, while a negative one yields no list at all.
TEST(MasteryRulesTest, EveryRankCountsInItselfAndTheRanksBelow) {
    struct Case {
        std::vector<std::int32_t> ranks;
        std::int32_t rankCount;
        std::optional<std::vector<std::int32_t>> counts;
    };
    const std::vector<Case> cases = {
        {{2, 0, 1}, 3, std::vector<std::int32_t>{3, 2, 1}},
        {{5}, 3, std::vector<std::int32_t>{1, 1, 1}},     // beyond the ladder: counts everywhere
        {{-1, 0}, 2, std::vector<std::int32_t>{1, 0}},    // a negative rank counts nowhere
        {{}, 2, std::vector<std::int32_t>{0, 0}},
        {{1}, 0, std::vector<std::int32_t>{}},
        {{1}, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MasteryBadgeCountRules::CountGamesPerRank(c.ranks, c.rankCount), c.counts) << c.rankCount;
}

// Rank decides before level: e leads with rank 2 although its level is 0, then c at level 7
// precedes b at level 2. The equal pair a and d keeps its input order, which needs a stable sort.
TEST(MasteryRulesTest, SortingPutsHigherRanksThenHigherLevelsFirstAndKeepsTies) {
    struct Item {
        std::string name;
        std::int32_t rank, level;
    };
    const std::vector<Item> items = {{"a", 0, 3}, {"b", 1, 2}, {"c", 1, 7}, {"d", 0, 3}, {"e", 2, 0}};
    const auto sorted = GameMasterySortRules::SortHighestRankFirst<Item>(
        items, [](const Item& i) { return i.rank; }, [](const Item& i) { return i.level; });
    std::string order;
    for (const Item& i : sorted) order += i.name;
    EXPECT_EQ(order, "ecbad");
    EXPECT_EQ(items.front().name, "a") << "the input stays as it was";
}

// LiquidSort appears with ranks 1 and 3 and becomes one group holding 3, placed first because its
// first id comes first. The shop id and the id made from a rank alone name no game's badge, so
// they add no group.
TEST(MasteryRulesTest, RedDotsGroupByGameInFirstSeenOrderWithTheirHighestRank) {
    const std::vector<std::string> ids = {RedDotIds::MasteryBadge(1, "LiquidSort"), "shop.offer",
                                          RedDotIds::MasteryBadge(0, "TableSort"), RedDotIds::MasteryBadge(3, "LiquidSort"),
                                          RedDotIds::MasteryBadgeRank(4)};
    const std::vector<MasteryRedDotGroup> expected = {{"LiquidSort", 3}, {"TableSort", 0}};
    EXPECT_EQ(MasteryRedDotRules::GroupByGameHighestRank(ids), expected);
    EXPECT_TRUE(MasteryRedDotRules::GroupByGameHighestRank({}).empty());
}

// Three ladders over the test save: TableSort and LiquidSort share (1, 10, 30), ColumnSort has
// (1, 20, 10), ArrowsAway's first badge needs 5 wins.
class MasteryDataProviderTest : public test::MetaSaveTest {
protected:
    static constexpr const char* SharedLadder = "3a3a3a3a3a3a3a3a3a3a3a3a3a3a3a3a";
    static constexpr const char* UnorderedLadder = "4b4b4b4b4b4b4b4b4b4b4b4b4b4b4b4b";
    static constexpr const char* LateLadder = "5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c";

    // Keeps the badges in the order given, since that order defines the ranks; sorting here would
    // undo the unordered ladder the tests rely on.
    static json Ladder(const std::vector<std::pair<int, std::string>>& badges) {
        json entries = json::array();
        for (const auto& [wins, name] : badges) entries.push_back({{"RequiredWins", wins}, {"BadgeName", name}});
        return {{"Entries", entries}};
    }

    // The ladder ids and configs are filled in before Boot, and the service is fetched only after
    // it. Each id in minigames must match the id of an entry in extraConfigs for the game to find
    // its ladder.
    void SetUp() override {
        minigames[0].mastery = SharedLadder;    // TableSort
        minigames[1].mastery = SharedLadder;    // LiquidSort
        minigames[2].mastery = UnorderedLadder;  // ColumnSort
        minigames[3].mastery = LateLadder;       // ArrowsAway
        extraConfigs = {{"SharedLadder", SharedLadder, "MasteryProgressionConfig",
                         Ladder({{1, "Bronze"}, {10, "Silver"}, {30, "Gold"}})},
                        {"UnorderedLadder", UnorderedLadder, "MasteryProgressionConfig",
                         Ladder({{1, "Bronze"}, {20, "Silver"}, {10, "Gold"}})},
                        {"LateLadder", LateLadder, "MasteryProgressionConfig", Ladder({{5, "Novice"}, {8, "Adept"}})}};
        Boot();
        StartNewGame();
        crashlytics = &Service<CrashlyticsService>();
    }
    MasteryDataProvider& Mastery() { return Service<MasteryDataProvider>(); }
    // Sets a game's state and level index in the save.
    void Progress(MiniGameType type, LevelSequenceState state, std::int32_t levelIndex) {
        auto* model = Meta()->LevelProgressionModel.Find(type);
        // A fatal assertion leaves only this helper, not the calling test; it also requires the
        // function to return void.
        ASSERT_NE(model, nullptr);
        model->SequenceState = state;
        model->CurrentLevelIndex = levelIndex;
    }
    // Starts from 99, a value no case expects, so a lookup that never writes the rank is noticed.
    // It also checks that a null badge and rank -1 occur only together.
    std::int32_t RankAt(MiniGameType type, std::int32_t levelIndex) {
        std::int32_t rank = 99;
        const MasteryProgressionEntry* badge = Mastery().GetBadgeAtLevelIndex(type, levelIndex, rank);
        EXPECT_EQ(badge == nullptr, rank == -1);
        return rank;
    }

    CrashlyticsService* crashlytics = nullptr;
};

// Level index 9 counts as 10 wins, so TableSort moves from rank 0 at index 8 to rank 1 at 9.
// ColumnSort at index 15 has 16 wins, enough for the third badge's 10, but stays at rank 0 because
// the second needs 20; at index 19 both are met and the rank is 2. ArrowsAway holds rank 0 even at
// index 0, although that badge asks for 5 wins. The largest 32-bit index must still give the top
// rank, so adding one must not wrap around.
TEST_F(MasteryDataProviderTest, TheBadgeFollowsFromTheLevelIndexAndStopsAtTheFirstOutOfReach) {
    struct Case {
        MiniGameType game;
        std::int32_t levelIndex, rank;
    };
    const std::vector<Case> cases = {
        {MiniGameType::TableSort, 0, 0},    {MiniGameType::TableSort, 8, 0},   {MiniGameType::TableSort, 9, 1},
        {MiniGameType::TableSort, 29, 2},   {MiniGameType::TableSort, 500, 2}, {MiniGameType::ArrowsAway, 0, 0},
        {MiniGameType::ArrowsAway, 7, 1},   {MiniGameType::ColumnSort, 15, 0}, {MiniGameType::ColumnSort, 19, 2},
        {MiniGameType::TableSort, 2147483647, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankAt(c.game, c.levelIndex), c.rank) << MiniGameTypeName(c.game) << " at " << c.levelIndex;

    // Neither a valid rank nor the -1 for no badge, so the 1 expected below has to come from the
    // call.
    std::int32_t rank = -5;
    Progress(MiniGameType::TableSort, LevelSequenceState::Unlocked, 9);
    ASSERT_NE(Mastery().GetCurrentlyUnlockedBadge(MiniGameType::TableSort, rank), nullptr);
    EXPECT_EQ(rank, 1);
    EXPECT_EQ(Mastery().GetCurrentlyUnlockedBadge(MiniGameType::TableSort, rank)->BadgeName, "Silver");
}

TEST_F(MasteryDataProviderTest, TheListsCountRanksAndOrderGamesByRankThenLevel) {
    Progress(MiniGameType::TableSort, LevelSequenceState::Unlocked, 29);   // rank 2
    Progress(MiniGameType::LiquidSort, LevelSequenceState::Unlocked, 3);   // rank 0
    Progress(MiniGameType::ColumnSort, LevelSequenceState::Unlocked, 19);  // rank 2 of its own ladder
    Progress(MiniGameType::ArrowsAway, LevelSequenceState::Locked, 40);    // not unlocked: not listed

    std::int32_t unlocked = 0;
    const auto counts = Mastery().GetMasteryBadgeCounts(unlocked);
    EXPECT_EQ(unlocked, 3);
    ASSERT_EQ(counts.size(), 3u) << "the first unlocked game's ladder";
    // The ranks held are 2, 0 and 2: all three games count at rank 0, but only TableSort and
    // ColumnSort at ranks 1 and 2. Ranks are pooled by position, even though the two games use
    // different ladders.
    EXPECT_EQ(counts[0].GamesAtRank, 3);
    EXPECT_EQ(counts[1].GamesAtRank, 2);
    EXPECT_EQ(counts[2].GamesAtRank, 2);
    EXPECT_EQ(counts[2].Entry.BadgeName, "Gold");
    EXPECT_EQ(counts[2].RankIndex, 2);

    const auto masteries = Mastery().GetGameMasteries();
    ASSERT_EQ(masteries.size(), 3u);
    EXPECT_EQ(masteries[0].Game, MiniGameType::TableSort) << "rank 2 at level 29 before rank 2 at level 19";
    EXPECT_EQ(masteries[1].Game, MiniGameType::ColumnSort);
    EXPECT_EQ(masteries[2].Game, MiniGameType::LiquidSort);
    EXPECT_EQ(masteries[2].LevelIndex, 3);
    ASSERT_TRUE(masteries[1].CurrentBadge.has_value());
    EXPECT_EQ(masteries[1].CurrentBadge->BadgeName, "Gold");

    EXPECT_EQ(Mastery().GetRankName(1), "Silver");
    EXPECT_EQ(Mastery().GetRankName(-1), std::nullopt);
    EXPECT_EQ(Mastery().GetRankName(3), std::nullopt);
    ASSERT_NE(Mastery().GetRankCatalog(MiniGameType::ColumnSort), nullptr);
    // The second entry is returned as configured, with 20 wins, not the 10 that sorting by wins
    // would put there.
    EXPECT_EQ(Mastery().GetBadgeAtIndex(MiniGameType::ColumnSort, 1)->RequiredWins, 20);
    // An index past the end throws here, whereas GetRankName answers the same kind of index with
    // an empty optional.
    EXPECT_THROW(Mastery().GetBadgeAtIndex(MiniGameType::ColumnSort, 3), std::out_of_range);
}

// All four games with ladders are locked explicitly, so the result does not depend on what a new
// game starts with.
TEST_F(MasteryDataProviderTest, WithoutUnlockedGamesTheListsAreEmpty) {
    for (const MiniGameType type : {MiniGameType::TableSort, MiniGameType::LiquidSort, MiniGameType::ColumnSort,
                                    MiniGameType::ArrowsAway})
        Progress(type, LevelSequenceState::Locked, 0);
    // Starts at -1 to show that the count is written as 0 even when the returned list is empty.
    std::int32_t unlocked = -1;
    EXPECT_TRUE(Mastery().GetMasteryBadgeCounts(unlocked).empty());
    EXPECT_EQ(unlocked, 0);
    EXPECT_TRUE(Mastery().GetGameMasteries().empty());
    // Rank 0 has no name here, though it is a valid position in every ladder, because no unlocked
    // game supplies one.
    EXPECT_EQ(Mastery().GetRankName(0), std::nullopt);
}

// A missing ladder gives a null badge even for index 0, rather than the exception an index outside
// an existing ladder causes.
TEST_F(MasteryDataProviderTest, AGameWithoutALadderHoldsNoBadgeAndIsReportedOnce) {
    EXPECT_EQ(RankAt(MiniGameType::TileSort, 10), -1) << "not in the collection";
    EXPECT_EQ(RankAt(MiniGameType::TileSort, 11), -1);
    EXPECT_EQ(Mastery().GetBadgeAtIndex(MiniGameType::TileSort, 0), nullptr);
    EXPECT_EQ(Mastery().GetRankCatalog(MiniGameType::TileSort), nullptr);
    // Counts by title so that unrelated reports do not matter; the four lookups above must
    // together leave a single one.
    int reports = 0;
    for (const auto& report : crashlytics->Reports())
        if (report.Title == "MasteryConfigMissing") ++reports;
    EXPECT_EQ(reports, 1);
}

// Replacing the entry at index 1 turns the ladder 1, 10, 30 into 1, 5, 30. Level index 4 means 5
// wins, which now reaches rank 1 instead of staying at rank 0.
TEST_F(MasteryDataProviderTest, TheLadderTakesRemoteOverrides) {
    auto* ladder = configService->GetConfig<MasteryProgressionConfig>(Guid::Parse(SharedLadder));
    ASSERT_NE(ladder, nullptr);
    ladder->ApplyOverrides(json::parse(R"({"Entries": [{"$action": "replace", "$index": 1,
                                                        "value": {"RequiredWins": 5, "BadgeName": "Steel"}}]})"));
    EXPECT_EQ(RankAt(MiniGameType::TableSort, 4), 1);
    EXPECT_EQ(Mastery().GetBadgeAtIndex(MiniGameType::TableSort, 1)->BadgeName, "Steel");
}

}  // namespace
}  // namespace parlor
