/*
 * Checks which values the analytics metadata holds and which of its keys are null. The boot test
 * fixes the device's answers, runs the game to the main menu, then reads the journal file back and
 * compares the metadata of single records with a full expected object. The level test needs no
 * game: it applies a LevelContext to an empty SharedAnalyticsMetadata and compares the JSON. Whole
 * objects are compared, so a key added to the schema or taken from it makes these tests fail until
 * the expected values follow.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Modules/Lives/AddEndlessLivesTimeCommand.h"
#include "Schemas/GeneratedCode/AppQuitted.h"
#include "Schemas/GeneratedCode/SharedAnalyticsMetadata.h"
#include "Services/CommandService/CommandService.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/AnalyticsService/LevelContext.h"
#include "engine/platform/DeviceStatus.h"
#include "support/BootSceneFixture.h"

namespace parlor::analyticsmetadatatest {

// The metadata of the records the shipped game's journal kept, with the values of the build and
// the run (ids, version) blanked. The device answers are fixed for the test.
class AnalyticsMetadataBootTest : public ::parlor::test::BootSceneTest {
protected:
    // Chosen to show the conversions: the level 0.125 is 12.5 percent and is expected as 12, while
    // 200 times 1048576 bytes is expected as 200 megabytes.
    void SetUp() override {
        engine::DeviceStatus::SetBatteryLevel(0.125f);
        engine::DeviceStatus::SetBattery(engine::BatteryState::Discharging);
        engine::DeviceStatus::SetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
        engine::DeviceStatus::SetOrientation(engine::ScreenOrientation::Portrait);
        engine::DeviceStatus::SetProcessMemoryBytes(std::int64_t{200} * 1048576);
        // One byte more than 64 megabytes is still expected as 64, so a started megabyte isn't
        // rounded up.
        engine::DeviceStatus::SetHeapBytesInUse(std::int64_t{64} * 1048576 + 1);
    }
    // The device answers are static and would otherwise carry over into the tests that run
    // afterwards.
    void TearDown() override { engine::DeviceStatus::Reset(); }

    // The first journalled record of `name` in `gameState`, its run's values blanked.
    nlohmann::json MetadataOf(const std::string& name, const std::string& gameState) {
        // Reports may still be waiting in the service, so they are flushed before the file is
        // opened.
        Find<AnalyticsService>().Flush();
        std::ifstream journal(data.Root() / AnalyticsService::EventsFile);
        for (std::string line; std::getline(journal, line);) {
            const auto event = nlohmann::json::parse(line);
            // Lines without metadata, such as those of custom events, are passed over. The test
            // for the key comes first, so the name is read from lines that have metadata.
            if (!event.contains("metadata") || event.at("name") != name) continue;
            nlohmann::json metadata = event.at("metadata");
            if (metadata.value("game_state", "") != gameState) continue;
            for (const char* key : {"event_id", "session_id", "app_version", "build_number"}) {
                // Checked before the assignment, because writing through metadata[key] would
                // create a missing key and hide its absence.
                EXPECT_TRUE(metadata.contains(key)) << key;
                metadata[key] = "-";
            }
            return metadata;
        }
        // Marks the test as failed but doesn't stop it; the caller goes on with a null JSON value.
        ADD_FAILURE() << "no " << name << " in " << gameState;
        return {};
    }
};

TEST_F(AnalyticsMetadataBootTest, TheBootAndTheMainMenuFillEveryKeyTheyKnow) {
    Build();
    // Fatal on purpose: without the main menu the records read below wouldn't exist.
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(2);
    // The part that both records share, as the device answers don't change between the boot and
    // the menu.
    const nlohmann::json device = {
        {"audio_output", "unknown"},    {"battery_level", 12},          {"battery_status", "Discharging"},
        {"gc_heap_mb", 64},             {"graphics_quality", "Default"}, {"memory_used_mb", 200},
        {"network_type", "ReachableViaCarrierDataNetwork"},             {"screen_orientation", "Portrait"},
        {"schema_version", 4}};
    // Outside a level these keys are present with null and not left out. In the comparison a
    // missing key and a null one are different.
    const nlohmann::json noLevel = {{"attempt_number", nullptr},        {"gameplay_level", nullptr},
                                    {"level_attempt_number", nullptr},  {"level_gameplay_number", nullptr},
                                    {"level_global_number", nullptr},   {"level_id", nullptr},
                                    {"level_layout_id", nullptr},       {"level_sequence_name", nullptr},
                                    {"level_sequence_number", nullptr}, {"level_session_number", nullptr},
                                    {"progression_level", nullptr}};
    nlohmann::json boot = device;
    // update merges the keys into the object, so the expected value is put together from the
    // device part, the level part and the boot's own part.
    boot.update(noLevel);
    boot.update({{"app_version", "-"}, {"build_number", "-"}, {"event_id", "-"}, {"session_id", "-"}, {"game_state", "Boot"},
                 {"coins_balance", 0}, {"lives_count", 0}, {"infinite_lives_ttl", nullptr},
                 {"is_music_muted", false}, {"is_sfx_muted", false}});
    nlohmann::json bootMetadata = MetadataOf("AppLaunchStarted", "Boot");
    // Copied from the record, so the number itself isn't checked. Its presence is: a record
    // without the key would meet an expected null and differ.
    boot["volume_level"] = bootMetadata.value("volume_level", nlohmann::json());
    EXPECT_EQ(bootMetadata, boot);

    // The menu's metadata is the boot's with three changes: the state, the coins and the lives.
    // Every other key has to be the same.
    nlohmann::json menu = boot;
    menu["game_state"] = "Main";
    nlohmann::json menuMetadata = MetadataOf("GameStateEntered", "Main");
    ASSERT_TRUE(menuMetadata.contains("coins_balance"));
    // The exact amount isn't fixed here, just that it is above the boot's 0. The record's value is
    // then copied into the expected object.
    EXPECT_GT(menuMetadata.at("coins_balance").get<int>(), 0) << "a new player's coins";
    EXPECT_EQ(menuMetadata.at("lives_count"), 5);
    menu["coins_balance"] = menuMetadata.at("coins_balance");
    menu["lives_count"] = 5;
    EXPECT_EQ(menuMetadata, menu);

    // An hour of infinite lives: the metadata counts its whole seconds down.
    AddEndlessLivesTimeCommandExtensions::ExecuteAddEndlessLivesTimeCommand(Find<CommandService>(), 3600);
    // Reported directly after the command with no Tick in between. The metadata is taken at the
    // report, so the full 3600 seconds are still left.
    Find<AnalyticsService>().TrackEvent(AppQuitted(1.0, 0, 0));
    Tick(1);
    const nlohmann::json endless = MetadataOf("AppQuitted", "Main");
    ASSERT_TRUE(endless.contains("infinite_lives_ttl"));
    EXPECT_EQ(endless.at("infinite_lives_ttl"), 3600);
}

TEST(AnalyticsMetadataLevelTest, AnActiveContextFillsEveryLevelKeyAndAnInactiveOneNone) {
    LevelContext level;
    // This flag decides whether the context counts at all; the last part of the test turns it off
    // and leaves other fields filled.
    level.IsActive = true;
    level.Gameplay = MiniGameType::ColumnSortExt;
    level.LevelId = "0f8fad5b-d9cb-469f-a165-70867728950e";
    level.LevelLayoutId = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    level.LevelGameplayNumber = 4;
    level.LevelSequenceNumber = 2;
    level.LevelSequenceName = "ColumnSortExt_Main";
    level.LevelGlobalNumber = 31;
    level.LevelSessionNumber = 3;
    level.LevelAttemptNumber = 2;
    SharedAnalyticsMetadata inLevel;
    AnalyticsService::ApplyLevelContext(inLevel, level);
    const nlohmann::json written = nlohmann::json::parse(inLevel.ToJson());
    // ApplyLevelContext alone ran, so the device and player keys filled at boot are absent, and
    // session_id is null. The attempt goes to level_attempt_number, while attempt_number stays
    // null. The game type is written as "column_sort", not by the name of its enum value.
    const nlohmann::json golden = {{"attempt_number", nullptr},
                                   {"gameplay", "column_sort"},
                                   {"gameplay_level", nullptr},
                                   {"infinite_lives_ttl", nullptr},
                                   {"level_attempt_number", 2},
                                   {"level_gameplay_number", 4},
                                   {"level_global_number", 31},
                                   {"level_id", "0f8fad5b-d9cb-469f-a165-70867728950e"},
                                   {"level_layout_id", "7c9e6679-7425-40de-944b-e07fc1f90ae7"},
                                   {"level_sequence_name", "ColumnSortExt_Main"},
                                   {"level_sequence_number", 2},
                                   {"level_session_number", 3},
                                   {"progression_level", nullptr},
                                   {"schema_version", 4},
                                   {"session_id", nullptr}};
    EXPECT_EQ(written, golden);

    // A first attempt not yet counted and a level without layout leave those keys null.
    level.LevelAttemptNumber = 0;
    // An empty layout id means that the level has none, and the metadata must show no value for it
    // instead of an empty text.
    level.LevelLayoutId.clear();
    SharedAnalyticsMetadata firstAttempt;
    AnalyticsService::ApplyLevelContext(firstAttempt, level);
    EXPECT_EQ(firstAttempt.LevelAttemptNumber, std::nullopt);
    EXPECT_EQ(firstAttempt.LevelLayoutId, std::nullopt);

    level.IsActive = false;
    SharedAnalyticsMetadata noLevel;
    AnalyticsService::ApplyLevelContext(noLevel, level);
    // Compared with metadata that nothing was applied to: an inactive context must leave no mark,
    // although its level id and numbers are still set.
    EXPECT_EQ(nlohmann::json::parse(noLevel.ToJson()), nlohmann::json::parse(SharedAnalyticsMetadata().ToJson()));
}

}  // namespace parlor::analyticsmetadatatest
