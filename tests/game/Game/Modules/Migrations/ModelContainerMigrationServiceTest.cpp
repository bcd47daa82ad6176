/*
 * Feeds stored saves through the migration service and compares the JSON that comes back. A test
 * sets its configs, boots the game, stores a save, calls ApplyMigration and then reads the result
 * through Stored; configs must be in place before the boot. Most tests start from one save file,
 * changed per case where needed. The progression test builds its save by hand with all migration
 * names already recorded, which leaves the matching of progression entries to the game collection
 * as the thing under test. A second fixture hands the service a list that names one migration
 * twice.
 */
#include "Game/Modules/Migrations/ModelContainerMigrationService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Migrations/GrantStarsFromGainedStarsMigrationCommand.h"
#include "Game/Modules/Migrations/TemplateMigrationCommand.h"
#include "support/MetaSaveFixture.h"
#include "support/TestPaths.h"

namespace parlor {
namespace {

using nlohmann::json;

// Returns a fresh json value, so a test can edit its save freely. A file that can't be opened
// leaves the text empty, and json::parse then throws instead of giving an empty save.
json ReadFixture(const std::string& name) {
    std::ifstream in(std::string(PARLOR_TEST_FIXTURES) + "/Saves/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// The order counts: tests compare the whole AppliedMigrations array with this list, and
// DuplicatedList relies on the star migration standing at index 3.
const std::vector<std::string> AllMigrations{"TemplateMigration", "UseMinigameTypeForProgressionKey",
                                             "DisableTutorialCompletionGiftForPostTutorialPlayersMigration",
                                             "GrantStarsFromGainedStars", "GrantInitialAvatars"};

class ModelContainerMigrationServiceTest : public test::MetaSaveTest {
protected:
    // Filled in the constructor so that the sequence exists before a test body calls Boot. The
    // bundle ends with the third level, the first whose skip_reward is false; the fourth has no
    // such key.
    ModelContainerMigrationServiceTest() {
        // A tutorial bundle of three levels opens the liquid-sort sequence.
        sequences.push_back({"LiquidSortLevelsSequence",
                             {{"sequence_name", "LiquidSortLevelsSequence"},
                              {"levels",
                               {{{"uuid", ""}, {"mini_game_type", "liquid_sort"}, {"skip_reward", true}},
                                {{"uuid", ""}, {"mini_game_type", "liquid_sort"}, {"skip_reward", true}},
                                {{"uuid", ""}, {"mini_game_type", "liquid_sort"}, {"skip_reward", false}},
                                {{"uuid", ""}, {"mini_game_type", "liquid_sort"}}}}}});
    }

    // (mini-game, state) of each stored progression entry, in order.
    std::vector<std::pair<int, int>> Entries() const {
        std::vector<std::pair<int, int>> entries;
        // A named copy, because the loop below walks a reference into it and the value must
        // outlive the loop.
        const json stored = Stored();
        for (const auto& entry : stored["LevelProgressionModel"]["LevelSequenceModels"])
            entries.emplace_back(entry["MiniGameType"].get<int>(), entry["SequenceState"].get<int>());
        return entries;
    }
};

TEST_F(ModelContainerMigrationServiceTest, AnOlderSaveIsMigratedByNameOnceEach) {
    Boot();
    Store(ReadFixture("MetaSaveBeforeMigrations.json"));
    ASSERT_NE(Meta(), nullptr);

    migrations->ApplyMigration();

    // Taken before the second start, so the checks through `progression` go on describing the
    // first run.
    const json stored = Stored();
    EXPECT_EQ(stored["AppliedMigrations"], json(AllMigrations));
    // Renamed to their games, the unknown and empty names dropped, the missing column sort added.
    EXPECT_EQ(Entries(), (std::vector<std::pair<int, int>>{{0, 2}, {5, 2}, {6, 1}, {1, 2}}));
    const auto& progression = stored["LevelProgressionModel"];
    EXPECT_EQ(progression["LevelSequenceModels"][0]["SequenceName"], "");
    EXPECT_EQ(progression["LevelSequenceModels"][0]["CurrentLevelIndex"], 4);
    EXPECT_EQ(progression["UnlockingMiniGame"], 6);
    EXPECT_EQ(progression["UnlockingSequenceName"], "");
    // Past the three-level liquid-sort bundle: no tutorial-completion gift.
    EXPECT_FALSE(stored["LivesModel"]["IsTutorialCompletionGiftAvailable"].get<bool>());
    // Seven stars earned are worth seventy; the owned avatar is not granted again.
    const json expectedResources = {{ResourceConfigConstants::Stars.ToString(), 70}, {AvatarA, 1}, {Coins, 250}};
    // Compares the whole object, so a resource that should not have been granted fails the test
    // just as a wrong amount does.
    EXPECT_EQ(stored["InventoryModel"]["Resources"], expectedResources);
    EXPECT_EQ(stored["PlayerProfileModel"]["SelectedAvatarId"]["serializedString"], AvatarB);

    // A second start: each migration refuses and nothing is granted twice.
    migrations->ApplyMigration();
    // ApplyMigration hands back no reason, so the command itself is asked why it refuses.
    auto& stars = GrantStarsFromGainedStarsMigrationCommandExtensions::GetGrantStarsFromGainedStarsMigrationCommand(Commands());
    EXPECT_EQ(Refusal(stars), "Migration already applied.");
    EXPECT_EQ(Stored()["InventoryModel"]["Resources"], expectedResources);
    EXPECT_EQ(Stored()["AppliedMigrations"], json(AllMigrations));
}

TEST_F(ModelContainerMigrationServiceTest, AvatarsAreGrantedOnceAndAChosenAvatarIsKept) {
    // Must be set before Boot. Coins are listed with 5 to show that the avatar migration passes
    // over other resources: the balance stays 250 and does not become 255.
    startConfig["StartResources"] = {{{"Config", AvatarB}, {"Amount", 1}}, {{"Config", AvatarB}, {"Amount", 1}},
                                     {{"Config", AvatarA}, {"Amount", 1}}, {{"Config", Coins}, {"Amount", 5}}};
    Boot();
    json save = ReadFixture("MetaSaveBeforeMigrations.json");
    // Selects an avatar other than the AvatarB the first test ends with, so a selection
    // overwritten by the migration would show.
    save["PlayerProfileModel"]["SelectedAvatarId"]["serializedString"] = AvatarA;
    Store(save);

    migrations->ApplyMigration();

    const json resources = Stored()["InventoryModel"]["Resources"];
    EXPECT_EQ(resources[AvatarB], 1) << "listed twice, granted once";
    EXPECT_EQ(resources[AvatarA], 1) << "owned already";
    EXPECT_EQ(resources[Coins], 250) << "not an avatar";
    EXPECT_EQ(Stored()["PlayerProfileModel"]["SelectedAvatarId"]["serializedString"], AvatarA);
}

TEST_F(ModelContainerMigrationServiceTest, UnlockingNameOutsideTheTableFallsBackToTheFirstLockedGame) {
    struct Case {
        std::string unlockingName;
        // State written to the fourth stored entry, the arrows game with number 6. With 0 it is
        // locked and can become the unlocking game; with 2 it is open, no locked game is left and
        // null is expected.
        int arrowsState;
        json expected;
    };
    for (const Case& c : {Case{"Old Event Sequence", 0, 6}, Case{"Old Event Sequence", 2, nullptr},
                          Case{"TileSortLevelsSequence", 0, 6}}) {
        SCOPED_TRACE(c.unlockingName + " " + std::to_string(c.arrowsState));
        // One boot serves all cases; later rounds just swap the save.
        if (!configService->HasLoadedConfigs()) Boot();
        // Drops the containers of the previous case, so that the save stored below is the one
        // migrated.
        containers->DestroyAllContainers();
        json save = ReadFixture("MetaSaveBeforeMigrations.json");
        save["LevelProgressionModel"]["UnlockingSequenceName"] = c.unlockingName;
        save["LevelProgressionModel"]["LevelSequenceModels"][3]["SequenceState"] = c.arrowsState;
        Store(save);
        migrations->ApplyMigration();
        EXPECT_EQ(Stored()["LevelProgressionModel"]["UnlockingMiniGame"], c.expected);
    }
}

TEST_F(ModelContainerMigrationServiceTest, ProgressionFollowsGamesAddedToOrRemovedFromTheCollection) {
    struct Case {
        const char* name;
        // Pairs of game number and state, as Entries returns them: 0 is locked, 1 is unlocking, 2
        // is open.
        std::vector<std::pair<int, int>> saved;
        json unlocking;
        int current;
        int stars;
        std::vector<std::pair<int, int>> expected;
        json expectedUnlocking;
        int expectedCurrent;
        // Each case is stored with 12. The count falls to 0 in the third case alone, where the
        // save has no unlocking game and one is chosen anew.
        int expectedBeyond;
    };
    // In the first case game 5 is missing from the save and comes before 6 in the collection. With
    // 0 stars it is appended as unlocking (5, 1), and 6 drops from 1 to 0. With 20 stars, as in
    // the second case, 5 is appended already open and 6 stays unlocking. Added entries go to the
    // end of the list whatever their place in the collection.
    const std::vector<Case> cases{
        {"an added game earlier than the unlocking one takes its place",
         {{0, 2}, {1, 2}, {6, 1}}, 6, 0, 0, {{0, 2}, {1, 2}, {6, 0}, {5, 1}}, 5, 0, 12},
        {"an added game the stars unlock leaves the unlocking one alone",
         {{0, 2}, {1, 2}, {6, 1}}, 6, 0, 20, {{0, 2}, {1, 2}, {6, 1}, {5, 2}}, 6, 0, 12},
        {"with none unlocking the first locked game becomes unlocking",
         {{0, 2}, {1, 2}, {6, 0}}, nullptr, 0, 0, {{0, 2}, {1, 2}, {6, 0}, {5, 1}}, 5, 0, 0},
        {"a removed current game falls back to table sort",
         {{0, 2}, {5, 2}, {1, 2}, {8, 2}, {6, 1}}, 6, 8, 0, {{0, 2}, {5, 2}, {1, 2}, {6, 1}}, 6, 0, 12},
        {"two removed games go and the rest keep their order",
         {{0, 2}, {2, 2}, {5, 2}, {3, 1}, {1, 2}, {6, 0}}, 3, 5, 0, {{0, 2}, {5, 2}, {1, 2}, {6, 0}}, 6, 5, 12},
    };
    Boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        containers->DestroyAllContainers();
        json entries = json::array();
        for (auto [type, state] : c.saved) entries.push_back({{"MiniGameType", type}, {"SequenceState", state}});
        // With all names recorded, no listed command runs, and the changes seen below come from
        // the matching against the collection.
        Store({{"AppliedMigrations", AllMigrations},
               {"LevelProgressionModel",
                {{"LevelSequenceModels", entries},
                 {"UnlockingMiniGame", c.unlocking},
                 {"CurrentlyPlayingMiniGameType", c.current},
                 {"BeyondContentStarCount", 12}}},
               {"InventoryModel", {{"Resources", {{ResourceConfigConstants::Stars.ToString(), c.stars}}}}}});

        migrations->ApplyMigration();

        EXPECT_EQ(Entries(), c.expected);
        const json progression = Stored()["LevelProgressionModel"];
        EXPECT_EQ(progression["UnlockingMiniGame"], c.expectedUnlocking);
        EXPECT_EQ(progression["CurrentlyPlayingMiniGameType"], c.expectedCurrent);
        EXPECT_EQ(progression["BeyondContentStarCount"], c.expectedBeyond);
        EXPECT_EQ(Stored()["AppliedMigrations"], json(AllMigrations)) << "recorded migrations do not run";
    }
}

std::vector<ModelContainerMigrationService::MigrationEntry> DuplicatedList() {
    auto list = ModelContainerMigrationService::MigrationCommands();
    // Index 3 is GrantStarsFromGainedStars, a migration whose repetition would show in the star
    // balance.
    list.push_back(list[3]);
    return list;
}

class DuplicateMigrationTest : public test::MetaSaveTest {
protected:
    // The list has to go through the base constructor; this fixture adds no level sequence of its
    // own.
    DuplicateMigrationTest() : MetaSaveTest(DuplicatedList()) {}
};

TEST_F(DuplicateMigrationTest, ADuplicateNameIsLoggedAndTheSecondIsSkippedAsApplied) {
    Boot();
    // Checked before a save is stored: the duplicate is reported during startup, not when the
    // migrations are applied.
    EXPECT_TRUE(console.Contains("Migration Commands are not unique: GrantStarsFromGainedStars"));
    Store(ReadFixture("MetaSaveBeforeMigrations.json"));

    migrations->ApplyMigration();

    // Seven earned stars at ten each give 70 once; a second grant would raise the amount.
    EXPECT_EQ(Stored()["InventoryModel"]["Resources"][ResourceConfigConstants::Stars.ToString()], 70);
    EXPECT_EQ(Stored()["AppliedMigrations"], json(AllMigrations));
}

}  // namespace
}  // namespace parlor
