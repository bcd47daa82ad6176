/*
 * Checks the queries that turn the configured list of minigames, the player's stars and each
 * game's saved progress into unlock states, progress figures and the order of the game switcher.
 * Tests fill the fixture's config lists first, then call Start(), and afterwards change stars or
 * progress directly in the meta model. The provider's answers are expected to follow those changes
 * without a restart. The second fixture sets up seven games and covers the switcher order alone,
 * including its shuffled parts.
 */
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Modules/LevelProgression/MinigameCollectionConfig.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/LevelProgression/SelectInitialMinigameCommand.h"
#include "support/MetaGameFixture.h"

namespace parlor {
namespace {

using M = MiniGameType;
using Progress = LevelProgressionDataProvider::UnlockProgress;

class LevelProgressionDataProviderTest : public test::MetaGameTest {
protected:
    // Three games at 0, 10 and 25 stars, each with its own star-gallery section.
    void ThreeGames() {
        // The first number is the game's type and the second its star threshold, so 0, 5 and 1 are
        // TableSort, LiquidSort and ColumnSort. The list order thus differs from the numeric order
        // of the types, and a mix-up of the two shows in the results. Fill this before Start().
        minigames = {{"a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0", 0, 0, "A", "", "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e01"},
                     {"b0b1b0b1b0b1b0b1b0b1b0b1b0b1b0b1", 5, 10, "B", "", "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e02"},
                     {"c0c1c0c1c0c1c0c1c0c1c0c1c0c1c0c1", 1, 25, "C", "", "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e03"}};
    }
    void SetStars(int stars) { Meta()->InventoryModel.Resources[ResourceConfigConstants::Stars] = stars; }
    // Dereferences what Find returns, so `type` must be a game that has a sequence model. This
    // overload would hide the fixture's Progression() without arguments, which is why the
    // using-declaration below brings that one back in.
    LevelProgressionSequenceModel& Progression(M type) { return *Meta()->LevelProgressionModel.Find(type); }
    // Reduces the provider's config pointers to type and threshold, so an expected order can be
    // written as plain values.
    std::vector<std::pair<M, int>> Order() {
        std::vector<std::pair<M, int>> order;
        for (const MinigameConfig* config : Progression().GetBaseMinigameConfigs())
            order.emplace_back(config->MiniGameType, config->StarUnlockAmount);
        return order;
    }
    using MetaGameTest::Progression;
};

TEST_F(LevelProgressionDataProviderTest, TheFirstChoiceMovesItsGameToTheFrontWithTheFirstSlotsThresholdAndSection) {
    ThreeGames();
    collection["InitialMinigameSelectionCount"] = 3;
    Start();
    EXPECT_EQ(Order(), (std::vector<std::pair<M, int>>{{M::TableSort, 0}, {M::LiquidSort, 10}, {M::ColumnSort, 25}}));
    EXPECT_FALSE(Progression().HasSelectedInitialMinigame());

    // Index 2 is ColumnSort. It trades places with TableSort, while thresholds and gallery
    // sections stay with their slots: ColumnSort now needs 0 stars and TableSort 25.
    SelectInitialMinigameCommandExtensions::ExecuteSelectInitialMinigameCommand(Commands(), 2);
    EXPECT_EQ(Order(), (std::vector<std::pair<M, int>>{{M::ColumnSort, 0}, {M::LiquidSort, 10}, {M::TableSort, 25}}));
    const auto order = Progression().GetBaseMinigameConfigs();
    // The section ending in 01 was configured for TableSort and the one ending in 03 for
    // ColumnSort, so these two lines show that the sections didn't move along with the games.
    EXPECT_EQ(order[0]->StarGallerySection.ToStringId(), "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e01");
    EXPECT_EQ(order[2]->StarGallerySection.ToStringId(), "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e03");
    // The lists hold pointers, so being equal means that the same config objects came back, not
    // just equal ones.
    EXPECT_EQ(Progression().GetBaseMinigameConfigs(), order) << "built once, then served from the cache";
    EXPECT_EQ(configService->GetConfigSingleton<MinigameCollectionConfig>()->Minigames[0].ToStringId(),
              "a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0a0")
        << "the asset's own list is untouched";

    // The choice unlocks what needs no stars and starts unlocking the first that does.
    EXPECT_EQ(Progression().GetMinigameState(M::ColumnSort), LevelSequenceState::Unlocked);
    EXPECT_EQ(Progression().GetMinigameState(M::LiquidSort), LevelSequenceState::Unlocking);
    EXPECT_EQ(Progression().UnlockingMiniGame(), M::LiquidSort);
    // Neighbours follow the order after the choice: TableSort is now last, behind LiquidSort, and
    // ColumnSort has nothing before it.
    EXPECT_EQ(Progression().GetPreviousMinigame(M::TableSort), M::LiquidSort);
    EXPECT_EQ(Progression().GetPreviousMinigame(M::ColumnSort), std::nullopt);
    EXPECT_EQ(Progression().GetLastMinigame(), M::TableSort);
}

TEST_F(LevelProgressionDataProviderTest, UnlockProgressTowardsAGameCountsFromThePreviousThreshold) {
    ThreeGames();
    Start();
    struct Case {
        int stars;
        M type;
        Progress local;
    };
    // Local progress is the stars above the previous threshold, held between 0 and the width of
    // the step. ColumnSort's step runs from 10 to 25 and is 15 wide: 14 stars give 4, 30 give 20
    // cut to 15, and 5 give 0. LiquidSort's step is 10 wide, so 14 is cut to 10. The first game
    // has no step before it and an unlisted game has no threshold, so both read 0 of 0.
    const std::vector<Case> cases = {
        {14, M::ColumnSort, {4, 15}}, {30, M::ColumnSort, {15, 15}}, {5, M::ColumnSort, {0, 15}},
        {14, M::LiquidSort, {10, 10}}, {14, M::TableSort, {0, 0}},   {14, M::TripleMatch, {0, 0}},
    };
    for (const Case& c : cases) {
        SetStars(c.stars);
        EXPECT_EQ(Progression().GetLocalUnlockProgress(c.type), c.local) << c.stars << " " << MiniGameTypeName(c.type);
    }
    SetStars(14);
    // The plain figure counts from zero stars up to the game's own threshold. The current one
    // isn't cut off at the top: 14 stars towards LiquidSort's 10 read as 14 of 10.
    EXPECT_EQ(Progression().GetUnlockProgress(M::ColumnSort), (Progress{14, 25}));
    EXPECT_EQ(Progression().GetUnlockProgress(M::TripleMatch), (Progress{0, 0}));
    EXPECT_EQ(Progression().GetCurrentUnlockProgress(), (Progress{14, 10})) << "towards the game being unlocked";
}

TEST_F(LevelProgressionDataProviderTest, NewlyUnlockedGamesAndTheUnlockedCounts) {
    ThreeGames();
    Start();
    SetStars(0);
    // TableSort costs no stars, so it is unlocked here without the player having earned it. It
    // counts in the total of unlocked games but not in the player's own count, nor as newly
    // unlocked.
    EXPECT_TRUE(Progression().AreAllMinigamesLocked()) << "a game unlocked from the start does not count";
    EXPECT_EQ(Progression().GetUnlockedByPlayerGameCount(), 0);
    EXPECT_EQ(Progression().GetUnlockedMinigameCount(), 1);
    EXPECT_FALSE(Progression().IsNewlyUnlockedMinigame(M::TableSort)) << "never newly unlocked";
    SetStars(3);
    EXPECT_TRUE(Progression().AreAllMinigamesLocked()) << "nor once stars are owned";
    EXPECT_EQ(Progression().GetUnlockedByPlayerGameCount(), 0);

    // Set by hand while the player has 3 stars and LiquidSort needs 10: these queries go by the
    // stored state and not by the star balance.
    Progression(M::LiquidSort).SequenceState = LevelSequenceState::Unlocked;
    EXPECT_FALSE(Progression().AreAllMinigamesLocked());
    EXPECT_EQ(Progression().GetUnlockedByPlayerGameCount(), 1);
    EXPECT_TRUE(Progression().IsNewlyUnlockedMinigame(M::LiquidSort));
    EXPECT_TRUE(Progression().HasNewlyUnlockedMinigames());
    EXPECT_EQ(Progression().GetUnlockedMinigames(), (std::vector<M>{M::TableSort, M::LiquidSort}));
    // An index of 1 means the first level has been won, which ends the newly unlocked status.
    Progression(M::LiquidSort).CurrentLevelIndex = 1;
    EXPECT_FALSE(Progression().HasNewlyUnlockedMinigames()) << "until its first win";
}

TEST_F(LevelProgressionDataProviderTest, TheMostPlayedGameAndItsMinimum) {
    ThreeGames();
    Start();
    struct Case {
        std::vector<int> indices;  // TableSort, LiquidSort, ColumnSort
        std::optional<M> anyIndex;
        std::optional<M> fromFive;
    };
    // The highest level index wins, and the earlier game in list order on a tie: 4, 7, 7 gives
    // LiquidSort and 0, 0, 0 gives TableSort. The second answer also asks for a minimum index, so
    // a best of 4 gives nothing there.
    const std::vector<Case> cases = {
        {{4, 7, 7}, M::LiquidSort, M::LiquidSort},
        {{4, 2, 3}, M::TableSort, std::nullopt},
        {{0, 0, 0}, M::TableSort, std::nullopt},
        {{5, 1, 9}, M::ColumnSort, M::ColumnSort},
    };
    for (const Case& c : cases) {
        // All three indices are written for each case, so nothing carries over from the one
        // before.
        Progression(M::TableSort).CurrentLevelIndex = c.indices[0];
        Progression(M::LiquidSort).CurrentLevelIndex = c.indices[1];
        Progression(M::ColumnSort).CurrentLevelIndex = c.indices[2];
        EXPECT_EQ(Progression().GetMostPlayedMinigame(false), c.anyIndex) << ::testing::PrintToString(c.indices);
        EXPECT_EQ(Progression().GetMostPlayedMinigame(true), c.fromFive) << ::testing::PrintToString(c.indices);
    }
}

TEST_F(LevelProgressionDataProviderTest, QueriesOfUnlistedGamesAndTheRewardsAndSwitcherDefaults) {
    Start();
    // Three queries answer an unlisted game in three ways: the config is null, the level index
    // throws, and the sequence level is an empty entry of Normal difficulty. A caller has to be
    // ready for the one it uses.
    EXPECT_EQ(Progression().GetMinigameConfig(M::TripleMatch), nullptr);
    EXPECT_THROW(Progression().GetLevelIndex(M::TripleMatch), std::invalid_argument);
    const LevelSequenceEntry empty = Progression().GetMinigameSequenceLevel(M::TripleMatch, 0);
    EXPECT_TRUE(empty.UuidText().empty());
    EXPECT_EQ(empty.Difficulty, LevelDifficulty::Normal);
    // The last index is the number of entries minus one, so -1 stands for none and must not be
    // used as an index.
    EXPECT_EQ(Progression().LastLevelIndexInMinigame(M::TableSort), -1) << "an unreadable sequence has no entries";
    EXPECT_TRUE(Progression().GetLevelRewards(LevelDifficulty::SuperHard).IsEmpty());

    EXPECT_FALSE(Progression().IsSwidgetUnlocked());
    Meta()->LevelProgressionModel.TotalLevelsWon = 1;
    EXPECT_TRUE(Progression().IsSwidgetUnlocked()) << "the default switcher opens after the first win";

    Progression().SetDebugSequenceOverride(M::TableSort, "Other");
    auto* collectionConfig = Progression().GetMinigameCollectionConfig();
    EXPECT_EQ(collectionConfig->SequenceOverrides->at(M::TableSort), "Other");
    // Naming the game's own sequence erases the override instead of storing one that changes
    // nothing.
    Progression().SetDebugSequenceOverride(M::TableSort, "TableSortLevelsSequence");
    EXPECT_FALSE(collectionConfig->SequenceOverrides->contains(M::TableSort)) << "the game's own name removes it";
}

TEST_F(LevelProgressionDataProviderTest, LevelRewardsAreTheFirstEntryOfTheirDifficulty) {
    // Two entries share the same difficulty, with 2 and 9 stars. The result has to be 2: the later
    // entry neither replaces the first nor adds up to 11. The config must be in the list before
    // Start().
    extraConfigs.push_back({"Rewards", "7e7e7e7e7e7e7e7e7e7e7e7e7e7e7e7e", "MinigameLevelRewardsConfig",
                            {{"LevelRewards",
                              {{{"Difficulty", "hard"}, {"Rewards", {{{"Config", Stars}, {"Amount", 2}}}}},
                               {{"Difficulty", "hard"}, {"Rewards", {{{"Config", Stars}, {"Amount", 9}}}}}}}},
                            true});
    Start();
    EXPECT_EQ(Progression().GetLevelRewards(LevelDifficulty::Hard).Get(ResourceConfigConstants::Stars).Amount, 2);
    EXPECT_TRUE(Progression().GetLevelRewards(LevelDifficulty::Normal).IsEmpty());
}

TEST_F(LevelProgressionDataProviderTest, TheLevelBeingPlayedIsNeverSaved) {
    ThreeGames();
    Start();
    EXPECT_EQ(Progression().GetCurrentlyPlayingMinigame(), std::nullopt);
    EXPECT_EQ(Progression().CurrentlyPlayingProgressInGameplay(), 0);

    auto level = std::make_shared<columnsort::ColumnSortLevelData>();
    const Guid id = Guid::Parse("0123456789abcdef0123456789abcdef");
    level->SetLevelGuid(id);
    // An entry can exist before its level data does. The level id must then be empty rather than
    // read through a null pointer.
    Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry = MinigameLevelEntryData{};
    EXPECT_EQ(Progression().GetCurrentlyPlayingLevelId(), std::nullopt) << "an entry without level data";
    Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry->LevelData = level;
    Progression(M::ColumnSort).CurrentLevelIndex = 7;
    // The game is worked out from the level data's own type, and the progress of 7 from that
    // game's sequence model; neither was set on the entry.
    EXPECT_EQ(Progression().GetCurrentlyPlayingMinigame(), M::ColumnSort);
    EXPECT_EQ(Progression().GetCurrentlyPlayingLevelId(), id);
    EXPECT_EQ(Progression().CurrentlyPlayingProgressInGameplay(), 7);

    // Saved while the entry is still set, so its absence from the stored JSON shows that it was
    // left out, not that there was nothing to write.
    containers->SaveContainers(true);
    EXPECT_FALSE(Stored()["LevelProgressionModel"].contains("CurrentlyPlayingSequenceEntry"));
}

// Seven games; TableSort is the one being played.
class SwitcherOrderTest : public LevelProgressionDataProviderTest {
protected:
    struct Game {
        M type;
        int threshold;
        LevelSequenceState state;
        int levelIndex;
        std::int64_t lastPlayed;
    };
    // Puts each listed game into the given state and asks for the order with TableSort as the
    // current game. State, index and timestamp are all overwritten, so it can be called again and
    // again within one test.
    std::vector<M> OrderFor(const std::vector<Game>& games) {
        for (const Game& g : games) {
            auto& p = Progression(g.type);
            p.SequenceState = g.state;
            p.CurrentLevelIndex = g.levelIndex;
            p.LastPlayedTimestamp = g.lastPlayed;
        }
        return Progression().GetOrderedGamesForSwidget(M::TableSort);
    }
    void SetUp() override {
        minigames.clear();
        // The list order is the play order that breaks ties further down. The three games at 0
        // stars are open from the start, so they can't count as new unlocks.
        const std::vector<std::pair<M, int>> all{{M::TableSort, 0},  {M::ColumnSort, 0},    {M::ClosetSort, 0},  {M::TileSort, 10},
                                                  {M::ColumnSortExt, 20}, {M::LiquidSort, 30}, {M::ArrowsAway, 40}};
        for (const auto& [type, threshold] : all) {
            // Builds a distinct id for each game: its last character is '1' plus the type, so
            // ColumnSort (1) ends in 02. The last two characters are appended to a prefix of 30 to
            // make 32. A type above 8 would go past '9' and no longer give a digit.
            std::string id(32, '0');
            id[31] = static_cast<char>('1' + static_cast<int>(type));
            minigames.push_back({"d1d1d1d1d1d1d1d1d1d1d1d1d1d1d1" + id.substr(30), static_cast<int>(type), threshold, "S"});
        }
        // Started here, after the list is replaced, so the tests of this fixture don't call
        // Start() themselves.
        Start();
    }
};

constexpr auto U = LevelSequenceState::Unlocked;
constexpr auto L = LevelSequenceState::Locked;

TEST_F(SwitcherOrderTest, NewUnlocksLeadThenFreshGamesThenTheMostPlayed) {
    // LiquidSort and ColumnSortExt were unlocked with stars and have no win yet, so they lead, the
    // later one first. ColumnSort is also unplayed but cost nothing, so it follows. ClosetSort
    // comes next as the most played at index 9, then TileSort at 6. TableSort has the highest
    // index and the latest play but is the current game.
    const auto order = OrderFor({{M::TableSort, 0, U, 30, 900},
                                 {M::ColumnSort, 0, U, 0, 0},
                                 {M::ClosetSort, 0, U, 9, 0},
                                 {M::TileSort, 10, U, 6, 500},
                                 {M::ColumnSortExt, 20, U, 0, 0},
                                 {M::LiquidSort, 30, U, 0, 0},
                                 {M::ArrowsAway, 40, L, 0, 0}});
    EXPECT_EQ(order, (std::vector<M>{M::LiquidSort, M::ColumnSortExt, M::ColumnSort, M::ClosetSort, M::TileSort}))
        << "the current game and a locked one are never listed";
}

TEST_F(SwitcherOrderTest, ALongLeadPutsTheMostPlayedFifth) {
    // Five games have no win: three unlocked with stars (30, 20, 10) and two free ones. Listed in
    // full, they would push ArrowsAway, the most played at index 8, to sixth place. It takes the
    // fifth instead, and ClosetSort moves behind it.
    const auto order = OrderFor({{M::TableSort, 0, U, 0, 0},
                                 {M::ColumnSort, 0, U, 0, 0},
                                 {M::ClosetSort, 0, U, 0, 0},
                                 {M::TileSort, 10, U, 0, 0},
                                 {M::ColumnSortExt, 20, U, 0, 0},
                                 {M::LiquidSort, 30, U, 0, 0},
                                 {M::ArrowsAway, 40, U, 8, 0}});
    EXPECT_EQ(order, (std::vector<M>{M::LiquidSort, M::ColumnSortExt, M::TileSort, M::ColumnSort, M::ArrowsAway, M::ClosetSort}));
}

TEST_F(SwitcherOrderTest, TheLastPlayedFollowsTheMostPlayedAndTheRestIsShuffled) {
    // Each game has at least one win, so there is no lead group. TileSort is the most played at
    // index 5. ClosetSort and ColumnSortExt share the latest timestamp of 300, and ClosetSort
    // comes first in the list. The other four may follow in any order.
    const std::vector<Game> games{{M::TableSort, 0, U, 1, 0},  {M::ColumnSort, 0, U, 1, 100},    {M::ClosetSort, 0, U, 1, 300},
                                  {M::TileSort, 10, U, 5, 0},  {M::ColumnSortExt, 20, U, 1, 300}, {M::LiquidSort, 30, U, 2, 0},
                                  {M::ArrowsAway, 40, U, 3, 0}};
    std::set<std::vector<M>> tails;
    for (int run = 0; run < 40; ++run) {
        const auto order = OrderFor(games);
        // Stops the test before the fixed positions are read from a list that is too short. With
        // the size known to be 6, the comparison as sets below also rules out a game listed twice.
        ASSERT_EQ(order.size(), 6u);
        EXPECT_EQ(order[0], M::TileSort);
        EXPECT_EQ(order[1], M::ClosetSort) << "the latest play, the earlier in play order on a tie";
        std::vector<M> tail(order.begin() + 2, order.end());
        EXPECT_EQ(std::set<M>(tail.begin(), tail.end()), (std::set<M>{M::ColumnSort, M::ColumnSortExt, M::LiquidSort, M::ArrowsAway}));
        tails.insert(tail);
    }
    // Four games have 24 orders, so 40 fair shuffles giving the same one each time is practically
    // impossible. The test needs no fixed seed for that reason.
    EXPECT_GT(tails.size(), 1u) << "the rest comes in more than one order";
}

TEST_F(SwitcherOrderTest, EquallyMostPlayedGamesComeFirstInEitherOrder) {
    const std::vector<Game> games{{M::TableSort, 0, U, 1, 0},   {M::ColumnSort, 0, U, 7, 0},     {M::ClosetSort, 0, U, 7, 0},
                                  {M::TileSort, 10, U, 6, 0},   {M::ColumnSortExt, 20, L, 0, 0}, {M::LiquidSort, 30, L, 0, 0},
                                  {M::ArrowsAway, 40, L, 0, 0}};
    // ColumnSort and ClosetSort tie at index 7, so both orders must turn up, with TileSort at 6
    // behind them each time. With an even choice, 40 runs miss one of the two orders with a chance
    // of 1 in 2^39. The three locked games must not appear in either.
    std::set<std::vector<M>> seen;
    for (int run = 0; run < 40; ++run) seen.insert(OrderFor(games));
    EXPECT_EQ(seen, (std::set<std::vector<M>>{{M::ColumnSort, M::ClosetSort, M::TileSort}, {M::ClosetSort, M::ColumnSort, M::TileSort}}));
}

}  // namespace
}  // namespace parlor
