/*
 * Pins the JSON and the error messages of the app, session and screen records and of the metadata
 * block they share a schema family with. The records are checked through tables of GoldenCase rows
 * run by ExpectGolden, while the metadata test sets one field at a time on a fresh block. Separate
 * reads through FromJson show which input is accepted, which is refused and how a null differs
 * from a bad value. Expected texts are compared character by character, so key order, number
 * format and letter case all count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Schemas/GeneratedCode/AppFocusChanged.h"
#include "Schemas/GeneratedCode/AppLaunchStarted.h"
#include "Schemas/GeneratedCode/AppLaunched.h"
#include "Schemas/GeneratedCode/AppQuitted.h"
#include "Schemas/GeneratedCode/ScreenOpened.h"
#include "Schemas/GeneratedCode/SessionCheckpointReached.h"
#include "Schemas/GeneratedCode/SessionEnded.h"
#include "Schemas/GeneratedCode/SessionStarted.h"
#include "Schemas/GeneratedCode/SharedAnalyticsMetadata.h"
#include "RecordWrite.h"
#include "Schemas/Runtime/RecordError.h"

namespace parlor {
namespace {

// The record is built when `write` runs, not when the table is filled, so an error reaches
// WriteOrError instead of ending the test before its first row.
struct GoldenCase {
    const char* label;
    std::function<std::string()> write;
    std::string expected;  // the JSON text, or the error's message
};

using test::WriteOrError;

// EXPECT_EQ does not stop at a mismatch, so the later rows still run; the label tells which row
// failed.
void ExpectGolden(const std::vector<GoldenCase>& cases) {
    for (const GoldenCase& c : cases)
        EXPECT_EQ(WriteOrError(c.write), c.expected) << c.label;
}

// Upper case on purpose: the expected texts hold the same id in lower case, which shows that
// writing normalises the letters.
const Guid UpperCaseId = Guid::Parse("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");

// An unset consent time drops its key, while 0 is written as 0, so zero must not be taken for
// missing. Constructor arguments do not follow the sorted key order: AppQuitted(12.0, 4, 2) gives
// levels_played_count 4 and levels_completed_count 2, and the differing numbers expose a swap.
// Doubles keep a decimal point, as in 30.0, while integers have none. The failing rows sit just
// below their limits, -1 under 0 and 0 under 1.
TEST(AppAndSessionRecordsTest, WriteTheirKeysChecksAndPresence) {
    ExpectGolden({
        {"launch started", [] { return AppLaunchStarted(true, 250).ToJson(); },
         R"({"elapsed_since_engine_start_ms":250,"is_first_session":true,"schema_version":1})"},
        {"launched without consent time", [] { return AppLaunched(900, false, std::nullopt).ToJson(); },
         R"({"is_first_session":false,"launch_duration_ms":900,"schema_version":1})"},
        {"launched with zero consent time", [] { return AppLaunched(900, false, 0).ToJson(); },
         R"({"consent_block_ms":0,"is_first_session":false,"launch_duration_ms":900,"schema_version":1})"},
        {"negative launch", [] { return AppLaunched(-1, false, std::nullopt).ToJson(); },
         "Validation failed for field 'launch_duration_ms': value -1 must be >= 0"},
        {"backgrounded",
         [] { return AppFocusChanged(std::nullopt, 30.0, AppFocusChanged::EventType::Backgrounded).ToJson(); },
         R"({"event_type":"backgrounded","schema_version":1,"session_elapsed_sec":30.0})"},
        {"foregrounded",
         [] { return AppFocusChanged(7.5, 31.0, AppFocusChanged::EventType::Foregrounded).ToJson(); },
         R"({"event_type":"foregrounded","schema_version":1,"session_elapsed_sec":31.0,"time_away_sec":7.5})"},
        {"quitted", [] { return AppQuitted(12.0, 4, 2).ToJson(); },
         R"({"levels_completed_count":2,"levels_played_count":4,"schema_version":1,"session_duration_sec":12.0})"},
        {"session started", [] { return SessionStarted(UpperCaseId).ToJson(); },
         R"({"schema_version":1,"session_id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d"})"},
        {"session ended", [] { return SessionEnded(61, UpperCaseId).ToJson(); },
         R"({"schema_version":1,"session_id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d","session_length_sec":61})"},
        {"checkpoint", [] { return SessionCheckpointReached(5, 301).ToJson(); },
         R"({"actual_duration_sec":301,"checkpoint_minutes":5,"schema_version":1})"},
        {"checkpoint zero", [] { return SessionCheckpointReached(0, 1).ToJson(); },
         "Validation failed for field 'checkpoint_minutes': value 0 must be >= 1"},
    });
}

TEST(AppAndSessionRecordsTest, ReadTheirJsonBack) {
    // Ids compare by value, so the letter case of the text does not matter. The missing session
    // length does not block the read.
    EXPECT_EQ(SessionEnded::FromJson(R"({"session_id":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"})").SessionId,
              UpperCaseId);
    EXPECT_THROW((void)SessionEnded::FromJson(R"({"session_id":"nope"})"), schemas::RecordError);
    // Enumeration texts match by exact case: "Backgrounded" is refused although "backgrounded" is
    // valid. Read and write share one lambda, so an error from either step is captured.
    EXPECT_EQ(WriteOrError([] { return AppFocusChanged::FromJson(R"({"event_type":"Backgrounded"})").ToJson(); }),
              "Validation failed for field 'event_type': value 'Backgrounded' is not a valid enum (expected one of: "
              "backgrounded, foregrounded)");
    // Null in an optional number reads as unset, not as 0, and the other key is still read.
    const AppLaunched launched = AppLaunched::FromJson(R"({"consent_block_ms":null,"launch_duration_ms":5})");
    EXPECT_FALSE(launched.ConsentBlockMs.has_value());
    EXPECT_EQ(launched.LaunchDurationMs, 5);
}

// The two nullable values differ when unset: is_first_entry loses its key, but game_state stays as
// an explicit null. An empty screen id counts as a text of length 0 and breaks the minimum of 1.
TEST(ScreenOpenedRecordTest, LeavesOutAMissingFirstEntryAndChecksItsTexts) {
    ExpectGolden({
        {"no first entry", [] { return ScreenOpened(1.5, "Shop", std::nullopt, "Main").ToJson(); },
         R"({"game_state":"Main","schema_version":1,"screen_id":"Shop","session_elapsed_sec":1.5})"},
        {"first entry", [] { return ScreenOpened(2.0, "Shop", true, "Main").ToJson(); },
         R"({"game_state":"Main","is_first_entry":true,"schema_version":1,"screen_id":"Shop","session_elapsed_sec":2.0})"},
        {"empty screen id", [] { return ScreenOpened(2.0, "", true, "Main").ToJson(); },
         "Validation failed for field 'screen_id': value '' has length 0 but must be >= 1 and <= 64"},
        {"null game state", [] { return ScreenOpened(2.0, "Shop", std::nullopt, std::nullopt).ToJson(); },
         R"({"game_state":null,"schema_version":1,"screen_id":"Shop","session_elapsed_sec":2.0})"},
    });
    EXPECT_THROW((void)ScreenOpened::FromJson(R"({"screen_id":null})"), schemas::RecordError);
}

// The fourteen entries are the thirteen keys written as null plus schema_version. Other unset
// fields, such as event_id, do not appear at all.
TEST(SharedAnalyticsMetadataTest, AllNullBlockWritesTheAlwaysKeysAsNullAndFlattensToFourteenEntries) {
    const SharedAnalyticsMetadata empty;
    EXPECT_EQ(empty.ToJson(),
              R"({"attempt_number":null,"gameplay_level":null,"infinite_lives_ttl":null,"level_attempt_number":null,)"
              R"("level_gameplay_number":null,"level_global_number":null,"level_id":null,"level_layout_id":null,)"
              R"("level_sequence_name":null,"level_sequence_number":null,"level_session_number":null,)"
              R"("progression_level":null,"schema_version":4,"session_id":null})");
    // Flattening has no null, so an unset level_id becomes an empty text while its key stays. The
    // version number becomes the text "4".
    const auto fields = empty.GetStringDictionary(false);
    EXPECT_EQ(fields.size(), 14u);
    EXPECT_EQ(fields.at("schema_version"), "4");
    EXPECT_EQ(fields.at("level_id"), "");
    EXPECT_EQ(fields.count("event_id"), 0u);
}

TEST(SharedAnalyticsMetadataTest, ChecksAndForeignForms) {
    // Turns a setter into a writer that takes no arguments, as WriteOrError expects. The setter is
    // captured by copy and a new block is made on each run, so no field leaks from one check into
    // the next.
    const auto with = [](auto set) {
        return [set] {
            SharedAnalyticsMetadata metadata;
            metadata.SessionId = "s";
            set(metadata);
            const std::string json = metadata.ToJson();
            return json;
        };
    };
    // Returns the wanted part when it is found and the whole text otherwise, so a failed
    // comparison prints the actual JSON or error instead of a bare false.
    const auto has = [](std::function<std::string()> write, std::string part) {
        const std::string text = WriteOrError(write);
        return text.find(part) != std::string::npos ? part : text;
    };
    // -1 is the lowest level accepted, so it must be written and not refused as negative; 101 is
    // the first value above the range.
    EXPECT_EQ(has(with([](auto& m) { m.BatteryLevel = -1; }), R"("battery_level":-1)"), R"("battery_level":-1)");
    EXPECT_EQ(WriteOrError(with([](auto& m) { m.BatteryLevel = 101; })),
              "Validation failed for field 'battery_level': value 101 must be >= -1 and <= 100");
    EXPECT_EQ(WriteOrError(with([](auto& m) { m.VolumeLevel = -2; })),
              "Validation failed for field 'volume_level': value -2 must be >= -1 and <= 100");
    EXPECT_EQ(WriteOrError(with([](auto& m) { m.CoinsBalance = -1; })),
              "Validation failed for field 'coins_balance': value -1 must be >= 0");
    // An empty name fails the length check, whereas an unset one is written as null, so the two
    // are not interchangeable.
    EXPECT_EQ(WriteOrError(with([](auto& m) { m.LevelSequenceName = ""; })),
              "Validation failed for field 'level_sequence_name': value '' has length 0 but must be >= 1 and <= 64");
    // ColumnSortExt shares its text with ColumnSort, and that text reads back as ColumnSort below,
    // so a round trip does not keep the distinction.
    EXPECT_EQ(has(with([](auto& m) { m.Gameplay = MiniGameType::ColumnSortExt; }), R"("gameplay":"column_sort")"),
              R"("gameplay":"column_sort")");
    EXPECT_EQ(has(with([](auto& m) { m.EventId = UpperCaseId; }), R"("event_id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d")"),
              R"("event_id":"0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d")");
    EXPECT_EQ(has(with([](auto& m) { m.AudioOutputValue = SharedAnalyticsMetadata::AudioOutput::WiredHeadset; }),
                  R"("audio_output":"wired_headset")"),
              R"("audio_output":"wired_headset")");
    // These names keep their capitals, unlike "wired_headset" above, so the written form cannot be
    // worked out from one casing rule for all enumerations.
    EXPECT_EQ(WriteOrError(with([](auto& m) { m.NetworkTypeValue = static_cast<SharedAnalyticsMetadata::NetworkType>(9); })),
              "Validation failed for field 'network_type': value '9' is not a valid enum (expected one of: "
              "NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork, Unknown)");
    // GameState sorts before Gameplay.
    const std::string ordered = with([](auto& m) {
        // The writer is called directly here, without WriteOrError, so an error in it would fail
        // the test.
        m.GameState = "Main";
        m.Gameplay = MiniGameType::TileSort;
    })();
    // Both keys begin with "game"; the fifth character decides, and '_' (95) comes before 'p'
    // (112).
    EXPECT_LT(ordered.find("\"game_state\""), ordered.find("\"gameplay\""));
    EXPECT_EQ(SharedAnalyticsMetadata::FromJson(R"({"gameplay":"column_sort","is_music_muted":true})").Gameplay,
              MiniGameType::ColumnSort);
}

}  // namespace
}  // namespace parlor
