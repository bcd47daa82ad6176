/*
 * Checks how the analytics facade reports a level from start to end: its start fields, variants,
 * moves, taps and touches, its typed end record and its closing progression report. Most tests use
 * a recorder derived from the facade, which keeps what reaches each channel and supplies a clock
 * the test can move. The usual order is StartLevel, play, FireLevelEnded for the typed record,
 * then LevelComplete, LevelFail or LevelAbandon for the progression report. One test runs the
 * game's own facade to check the metadata, and the last one serialises a drag record directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Schemas/GeneratedCode/GameElementDragged.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AnalyticsService/StringPacker.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "support/BoosterGameFixture.h"

namespace parlor::leveltelemetrytest {

using Status = IAnalyticsService::LevelStatus;
using Progression = IAnalyticsService::ProgressionStatus;

// The facade's level telemetry over a sink that keeps what reaches the channels, on a clock the
// test sets.
class LevelTelemetryRecorder final : public IAnalyticsService {
public:
    struct Custom {
        std::string name;
        std::optional<float> value;
        nlohmann::json fields;
    };
    // Keeps the first part of the progression name alone, because the tests look at no other.
    struct ProgressionReport {
        ProgressionStatus status;
        std::string name;
        std::int32_t score;
        nlohmann::json fields;
    };
    struct Typed {
        std::string name;
        nlohmann::json record;
        // Empty when the record was sent without a twin on another channel.
        std::optional<Guid> eventId;
    };
    struct ResourceReport {
        ResourceFlow flow;
        float amount;
        std::string itemId;
        nlohmann::json fields;
    };

    void TrackCustomEvent(const std::string& name, std::optional<float> value, const nlohmann::json& fields) override {
        // Copies its arguments, so a test may inspect them long after the call.
        custom.push_back({name, value, fields});
    }
    void TrackEvent(const IGeneratedDataSchema& record, std::optional<Guid> eventId) override {
        // The record is turned into parsed JSON at once and no reference to it is kept. Text that
        // is not valid JSON makes parse throw here.
        typed.push_back({record.GetName(), nlohmann::json::parse(record.ToJson()), eventId});
    }
    void TrackProgressionEvent(ProgressionStatus status, const std::string& progression01, const std::string&, const std::string&,
                               std::int32_t score, const nlohmann::json& fields) override {
        progression.push_back({status, progression01, score, fields});
    }
    // Ad impressions play no part in a level, so the recorder lets them pass.
    void TrackAdImpression(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                           double) override {}
    void TrackResourceEvent(ResourceFlow flow, const std::string&, float amount, const std::string&, const std::string& itemId,
                            const nlohmann::json& fields) override {
        // The two unnamed strings are dropped; the flow, the amount, the item and the fields are
        // what the resource test compares.
        resources.push_back({flow, amount, itemId, fields});
    }
    // Returns copies, oldest first, so the result stays valid when later reports make the vectors
    // grow.
    std::vector<Typed> Records(const std::string& name) const {
        std::vector<Typed> found;
        for (const Typed& t : typed)
            if (t.name == name) found.push_back(t);
        return found;
    }
    // Needs at least one progression report, and gives an end only if the latest one is an end.
    // The reference dies when another report is added.
    const nlohmann::json& LastEnd() const { return progression.back().fields; }

    // Stands still until a test moves it, which makes start times and durations exact.
    std::int64_t nowMs = 1'767'225'600'000;  // 2026-01-01 00:00:00 UTC
    std::vector<Custom> custom;
    std::vector<Typed> typed;
    std::vector<ProgressionReport> progression;
    std::vector<ResourceReport> resources;

protected:
    // Replaces the facade's level clock with the test's own, so that no result depends on the
    // speed of the machine.
    std::int64_t LevelClockUnixMs() const override { return nowMs; }
};

// The least a level can be, an id and a game, since the telemetry under test needs nothing of a
// board.
class LevelTelemetryLevel final : public AbstractMiniGameLevelData {
public:
    LevelTelemetryLevel(MiniGameType game, const char* guid) : AbstractMiniGameLevelData(Guid::Parse(guid), game) {}
};

constexpr const char* LevelGuid = "0c7c0000-0000-4000-8000-000000000101";
// Differs from LevelGuid in its last group, for the case where a variant was meant for another
// level.
constexpr const char* OtherGuid = "0c7c0000-0000-4000-8000-000000000202";

// Starts a level with an empty inventory. The same id is used whatever the game, so the tests can
// compare with LevelGuid.
void StartLevel(LevelTelemetryRecorder& analytics, MiniGameType game = MiniGameType::ColumnSort,
                const std::optional<AnalyticsParameters>& params = std::nullopt) {
    analytics.LevelStart(game, LevelTelemetryLevel(game, LevelGuid), ResourceCollection(), params);
}

// The start fields come in their order, then the held resources, then the game's own parameters,
// which overwrite an equal key in its place; the progression start and LevelStarted share an id.
TEST(LevelTelemetryTest, AStartReportsItsFieldsInOrderThenTheSnapshotAndTheGamesParameters) {
    LevelTelemetryRecorder analytics;
    // Two resources that share one snapshot string: id and amount are joined by a comma, the pairs
    // by a semicolon.
    const ResourceCollection held({ResourceData(SerializableGuid("c01c01c01c01c01c01c01c01c01c01c0"), 12),
                                   ResourceData(SerializableGuid("064045550e30347dca21bfb929a38de2"), 3)});
    analytics.LevelStart(MiniGameType::ColumnSortExt, LevelTelemetryLevel(MiniGameType::ColumnSortExt, LevelGuid), held,
                         AnalyticsParameters{{"rods", std::int64_t{4}}, {"level_sequence_name", std::string("Given")}});

    std::vector<std::string> keys;
    // Read from the stored progression because it keeps insertion order, which the nlohmann::json
    // objects kept by the recorder do not.
    for (const auto& [key, value] : analytics.LevelProgression()->GetFields()) keys.push_back(key);
    // "level_sequence_name" stays seventh although the game's parameter overwrote it, the new key
    // "rods" lands after the snapshot, and "event_id" is added last.
    EXPECT_EQ(keys, (std::vector<std::string>{"gameplayId", "levelIdInGameplay", "levelIdInPlayerProgress", "attemptNumber", "startAt",
                                              "level_layout_id", "level_sequence_name", "level_sequence_number", "level_gameplay_number",
                                              "level_session_number", "inventorySnapshot_0", "rods", "event_id"}));
    ASSERT_EQ(analytics.progression.size(), 1u);
    const auto& start = analytics.progression[0];
    EXPECT_EQ(start.status, Progression::Start);
    EXPECT_EQ(start.name, "Level_1") << "no level won yet";
    EXPECT_EQ(start.score, 0);
    EXPECT_EQ(start.fields["gameplayId"], "ColumnSortExt");
    EXPECT_EQ(start.fields["levelIdInGameplay"], LevelGuid);
    // The clock runs in milliseconds and this field in seconds: 1767225600000 becomes 1767225600.
    EXPECT_EQ(start.fields["startAt"], analytics.nowMs / 1000);
    EXPECT_EQ(start.fields["level_layout_id"], "") << "no layout parent";
    EXPECT_EQ(start.fields["level_sequence_name"], "Given") << "the game's parameter wins";
    EXPECT_EQ(start.fields["level_session_number"], 1);
    EXPECT_EQ(start.fields["inventorySnapshot_0"], "c01c01c01c01c01c01c01c01c01c01c0,12;064045550e30347dca21bfb929a38de2,3");
    const auto started = analytics.Records("LevelStarted");
    ASSERT_EQ(started.size(), 1u);
    ASSERT_TRUE(started[0].eventId);
    EXPECT_EQ(start.fields["event_id"], started[0].eventId->ToString('D'));
    EXPECT_TRUE(started[0].record["level_variant_type"].is_null());
    // The same moment as "startAt", written by the typed record as text in UTC.
    EXPECT_EQ(started[0].record["start_time"], "2026-01-01T00:00:00+00:00");
}

// A pending variant is used only by the start of its level and attempt, and forgotten either way.
TEST(LevelTelemetryTest, APendingVariantRidesOnlyOnTheStartOfItsLevelAndAttempt) {
    struct Case {
        const char* name;
        const char* levelGuid;
        std::int32_t attempt;
        bool used;
    };
    // A first start has attempt 0, so the first case alone matches in both level and attempt.
    for (const Case& c : {Case{"its level and attempt", LevelGuid, 0, true}, Case{"another level", OtherGuid, 0, false},
                          Case{"another attempt", LevelGuid, 2, false}}) {
        SCOPED_TRACE(c.name);
        LevelTelemetryRecorder analytics;
        // Has to come before the start, which looks for the pending variant and uses it up.
        analytics.ReportLevelVariantApplied(LevelVariantType::IconSet, "Apple>Pear", Guid::Parse(c.levelGuid), c.attempt);
        StartLevel(analytics, MiniGameType::TileSort);
        // Cleared in the two mismatches as well; otherwise a stale variant could attach itself to
        // a later level.
        EXPECT_FALSE(analytics.PendingLevelVariant().has_value());
        const nlohmann::json record = analytics.Records("LevelStarted").back().record;
        const nlohmann::json& fields = analytics.progression.back().fields;
        // The progression fields leave the key out when there is no variant, whereas the typed
        // record writes it as null.
        EXPECT_EQ(fields.contains("level_variant_type"), c.used);
        if (c.used) {
            EXPECT_EQ(fields["level_variant_type"], "icon_set");
            EXPECT_EQ(fields["level_variant_map"], "Apple>Pear");
            EXPECT_EQ(record["level_variant_type"], "icon_set");
            EXPECT_EQ(record["level_variant_map"], "Apple>Pear");
        } else {
            EXPECT_TRUE(record["level_variant_type"].is_null());
        }
    }
}

// A variant the report cannot write costs only the start's report: the level plays on.
TEST(LevelTelemetryTest, AVariantThatCannotBeWrittenDropsTheStartReportButTheLevelPlays) {
    LevelTelemetryRecorder analytics;
    // The number 9 names no variant. It is accepted here and first causes trouble when the start
    // report has to write it.
    analytics.ReportLevelVariantApplied(static_cast<LevelVariantType>(9), "x", Guid::Parse(LevelGuid), 0);
    EXPECT_NO_THROW(StartLevel(analytics));
    EXPECT_TRUE(analytics.progression.empty());
    EXPECT_TRUE(analytics.Records("LevelStarted").empty());
    // The level state has to be set up even though neither channel got a start, or the moves below
    // would be lost.
    EXPECT_TRUE(analytics.IsPlayingLevel());
    analytics.LevelMoveDone(0, 1);
    analytics.FireLevelEnded(Status::Win, std::nullopt);
    analytics.LevelComplete(std::nullopt);
    // The move made after the failed report is counted, so the end is reported as usual.
    EXPECT_EQ(analytics.LastEnd()["numberOfMoves"], 1);
}

TEST(LevelTelemetryTest, ThePackerFillsStringsOfAtMost250AndDropsWhatDoesNotFit) {
    const StringPacker packer;
    const auto items = [](int count, const std::string& item) { return std::vector<std::string>(static_cast<std::size_t>(count), item); };
    struct Case {
        const char* name;
        std::vector<std::string> items;
        std::size_t maxCount;
        // Expected length of each packed string, separators included.
        std::vector<std::size_t> lengths;
        std::vector<std::size_t> itemsPerString;
    };
    // Items are joined by semicolons, so n items of two digits take 3n - 1 characters: 83 take
    // 248, and the 84th would make 251 and opens a second string. Seven such strings hold 581 of
    // the 700 items and the rest are dropped. An item of exactly 250 fills a string by itself. The
    // item of 251 is skipped without ending the packing, which leaves "1;2", three characters
    // long.
    const std::vector<Case> cases = {
        {"fifty one-digit items", items(50, "7"), 7, {99}, {50}},
        {"84 two-digit items", items(84, "42"), 7, {248, 2}, {83, 1}},
        {"past the seventh string", items(700, "42"), 7, std::vector<std::size_t>(7, 248), std::vector<std::size_t>(7, 83)},
        {"an item of exactly 250", {std::string(250, 'a'), "b"}, 7, {250, 1}, {1, 1}},
        {"nothing", {}, 7, {}, {}},
        // A single item too long for any string is left out; the others are still packed.
        {"an item longer than 250", {"1", std::string(251, 'x'), "2"}, 3, {3}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> packed = packer.PackFormatted(c.items, c.maxCount);
        ASSERT_EQ(packed.size(), c.lengths.size());
        for (std::size_t i = 0; i < packed.size(); ++i) {
            EXPECT_EQ(packed[i].size(), c.lengths[i]) << i;
            // There is one separator fewer than there are items, and no item contains a semicolon,
            // so adding one gives the number of items.
            EXPECT_EQ(static_cast<std::size_t>(std::count(packed[i].begin(), packed[i].end(), ';')) + 1, c.itemsPerString[i]) << i;
        }
    }
    // The cell becomes a single number, x plus 7 times y: 3 + 2 × 7 = 17.
    EXPECT_EQ(StringPacker::FormatTableSortClick({3, 2}), "17") << "a board seven cells wide";
    // 0.12345 gives 123.45 and 0.9999 gives 999.9; cutting off the fraction keeps the second from
    // becoming 1000.
    EXPECT_EQ(StringPacker::FormatScreenClick({0.12345, 0.9999}), "123,999") << "thousandths, truncated";
}

// The moves of the kind the level had are counted and packed; without moves the count is 0 and
// no history is sent; past seven strings the history stops but the count does not.
TEST(LevelTelemetryTest, TheEndCountsEveryMoveAndPacksItsHistoryAsTheGameMovesIt) {
    struct Case {
        const char* name;
        std::function<void(IAnalyticsService&)> play;
        int moves;
        // Left empty where the text is not compared: without moves there is none, and for 700
        // moves the number of strings is checked instead.
        std::string firstHistory;
        std::size_t histories;
    };
    // Single cells are written as x + 7y, so {2, 1} is 9 and {1, 1} is 8. Column moves read
    // from>to, and swaps spell out both cells. In the last case {3, 1} is the two-digit 10, so 83
    // entries fit in a string and seven strings keep 581 of the 700 moves.
    const std::vector<Case> cases = {
        {"cells", [](IAnalyticsService& a) { a.LevelMoveDone(Vector2Int{2, 1}); a.LevelMoveDone(Vector2Int{0, 0}); }, 2, "9;0", 1},
        {"columns", [](IAnalyticsService& a) { a.LevelMoveDone(1, 4); }, 1, "1>4", 1},
        {"swaps", [](IAnalyticsService& a) { a.LevelMoveDone(Vector2Int{0, 1}, Vector2Int{2, 3}); }, 1, "0,1>2,3", 1},
        {"an interaction", [](IAnalyticsService& a) { a.LevelInteractionDone({1, 1}); }, 1, "8", 1},
        {"none", [](IAnalyticsService&) {}, 0, "", 0},
        {"more than fits", [](IAnalyticsService& a) { for (int i = 0; i < 700; ++i) a.LevelMoveDone(Vector2Int{3, 1}); }, 700,
         "", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelTelemetryRecorder analytics;
        StartLevel(analytics);
        c.play(analytics);
        analytics.FireLevelEnded(Status::Win, std::nullopt);
        analytics.LevelComplete(std::nullopt);
        const nlohmann::json& end = analytics.LastEnd();
        EXPECT_EQ(end["numberOfMoves"], c.moves);
        // With no moves the key is missing altogether, not an empty string.
        EXPECT_EQ(end.contains("moveHistory_0"), c.histories > 0);
        if (!c.firstHistory.empty()) {
            EXPECT_EQ(end["moveHistory_0"], c.firstHistory);
        }
        if (c.histories > 0) {
            // Together with the check below this pins the number of strings: for seven, index 6
            // exists and index 7 does not.
            EXPECT_TRUE(end.contains("moveHistory_" + std::to_string(c.histories - 1)));
        }
        EXPECT_FALSE(end.contains("moveHistory_" + std::to_string(c.histories)));
        // The typed record has to agree with the progression report, even where the history was
        // cut short.
        EXPECT_EQ(analytics.Records("LevelEnded").back().record["move_count"], c.moves);
    }
}

// Each game's tap report, as the code its history carries: movable + 2 × playable.
TEST(LevelTelemetryTest, EveryBoardTapIsKeptWithItsMovableAndPlayableCode) {
    using T = LevelClickType;
    using columnsort::RodType;
    using closetsort::ShelfElementType;
    struct Case {
        const char* name;
        std::function<void(IAnalyticsService&)> tap;
        // Two coordinates and then the code; games that address a rod or a bottle by one index
        // write 0 as the second coordinate.
        std::string entry;
    };
    // An item that can be picked but not played gives 1 + 0 = 1, one that can do both gives 1 + 2
    // = 3, and no case yields 2. A table tap without an item is 0 even though its last flag is
    // true. For rods and bottles a move is judged by the first flag: true gives 3, false gives 1.
    // A closet move to a locked shelf gives 1, and a click type outside the enumeration gives 0
    // instead of failing.
    const std::vector<Case> cases = {
        {"table: no item", [](IAnalyticsService& a) { a.LevelTableSortItemClick({1, 2}, false, true); }, "1,2,0"},
        {"table: an item that cannot go", [](IAnalyticsService& a) { a.LevelTableSortItemClick({1, 2}, true, false); }, "1,2,1"},
        {"table: an item that goes", [](IAnalyticsService& a) { a.LevelTableSortItemClick({1, 2}, true, true); }, "1,2,3"},
        {"tile: a clickable tile", [](IAnalyticsService& a) { a.LevelTileSortItemClick({4, 0}, true, true); }, "4,0,3"},
        {"column: picks a rod", [](IAnalyticsService& a) { a.LevelColumnSortItemClick(2, false, true, false, T::Selection); }, "2,0,3"},
        {"column: picks a frozen rod", [](IAnalyticsService& a) { a.LevelColumnSortItemClick(2, false, false, false, T::Selection); },
         "2,0,1"},
        {"column: picks a solved rod", [](IAnalyticsService& a) { a.LevelColumnSortItemClick(2, false, true, true, T::Selection); }, "2,0,0"},
        {"column: puts it back", [](IAnalyticsService& a) { a.LevelColumnSortItemClick(2, true, true, false, T::Deselection); }, "2,0,3"},
        {"column: a move", [](IAnalyticsService& a) { a.LevelColumnSortItemClick(3, true, true, true, T::Move); }, "3,0,3"},
        {"column: a refused move", [](IAnalyticsService& a) { a.LevelColumnSortItemClick(3, false, true, false, T::Move); }, "3,0,1"},
        {"column: an unknown type", [](IAnalyticsService& a) { a.LevelColumnSortItemClick(3, true, true, false, static_cast<T>(7)); }, "3,0,0"},
        {"liquid: a veiled bottle", [](IAnalyticsService& a) { a.LevelLiquidSortItemClick(1, false, RodType::Covered, false, T::Selection); },
         "1,0,1"},
        {"liquid: a pour", [](IAnalyticsService& a) { a.LevelLiquidSortItemClick(1, true, RodType::Normal, false, T::Move); }, "1,0,3"},
        {"closet: picks a box", [](IAnalyticsService& a) { a.LevelClosetSortItemClick({0, 2}, ShelfElementType::HiddenItem, true, T::Selection); },
         "0,2,3"},
        {"closet: picks on a locked shelf",
         [](IAnalyticsService& a) { a.LevelClosetSortItemClick({0, 2}, ShelfElementType::Item, false, T::Selection); }, "0,2,1"},
        {"closet: picks an empty cell", [](IAnalyticsService& a) { a.LevelClosetSortItemClick({0, 2}, ShelfElementType::Empty, true, T::Selection); },
         "0,2,0"},
        {"closet: moves to a locked shelf", [](IAnalyticsService& a) { a.LevelClosetSortItemClick({1, 0}, ShelfElementType::Empty, false, T::Move); },
         "1,0,1"},
        {"closet: puts it back", [](IAnalyticsService& a) { a.LevelClosetSortItemClick({1, 0}, ShelfElementType::Item, true, T::Deselection); },
         "1,0,3"},
        {"closet: an unknown type", [](IAnalyticsService& a) { a.LevelClosetSortItemClick({1, 0}, ShelfElementType::Item, true, static_cast<T>(7)); },
         "1,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelTelemetryRecorder analytics;
        // The same tap is made three times, before, during and after the level, and just the
        // middle one may be kept.
        c.tap(analytics);
        EXPECT_FALSE(analytics.LevelProgression().has_value()) << "nothing is kept before a level";
        StartLevel(analytics);
        c.tap(analytics);
        analytics.FireLevelEnded(Status::Win, std::nullopt);
        analytics.LevelComplete(std::nullopt);
        c.tap(analytics);
        EXPECT_EQ(analytics.LastEnd()["numberOfItemClicks"], 1) << "a tap after the level's end is not kept";
        EXPECT_EQ(analytics.LastEnd()["itemClickHistory_0"], c.entry);
    }
}

// The first interval runs from the level's start; positions are thousandths from the top left.
TEST(LevelTelemetryTest, ScreenTouchesKeepTheirPositionAndTheTimeSinceThePreviousOne) {
    LevelTelemetryRecorder analytics;
    // Made before any level, so it must count neither as a touch nor as the start of the first
    // interval.
    analytics.RecordScreenTouch(0.5, 0.5, analytics.nowMs);
    StartLevel(analytics);
    const std::int64_t start = analytics.nowMs;
    // Touches bring their own time. This one is 1500 ms after the start and the next comes 200 ms
    // later, which gives the intervals "1500;200".
    analytics.RecordScreenTouch(0.25, 0.1, start + 1500);
    // 0.9995 is 999.5 thousandths and is cut to 999, as in the packer test.
    analytics.RecordScreenTouch(0.9995, 0.75, start + 1700);
    // The level ends after its last touch, so the clock is moved past both.
    analytics.nowMs = start + 2000;
    analytics.FireLevelEnded(Status::Lose, MiniGameFailReason::OutOfAttempts);
    analytics.LevelFail(std::nullopt);
    const nlohmann::json& end = analytics.LastEnd();
    EXPECT_EQ(end["numberOfScreenClicks"], 2);
    EXPECT_EQ(end["screenClickHistory_0"], "250,100;999,750");
    EXPECT_EQ(end["screenClickIntervalMsHistory_0"], "1500;200");
    EXPECT_EQ(analytics.Records("LevelEnded").back().record["screen_click_count"], 2);
}

// A loss saved by play-on and then won reports two ends; the completion carries the second id.
TEST(LevelTelemetryTest, APlayOnLevelReportsBothEndsAndItsCompletionCarriesTheLastOnesId) {
    LevelTelemetryRecorder analytics;
    StartLevel(analytics);
    // Moved by 30.5 seconds to show the two roundings: the typed record keeps 30.5, the
    // progression report writes whole seconds, 30.
    analytics.nowMs += 30'500;
    analytics.FireLevelEnded(Status::Lose, MiniGameFailReason::OutOfAttempts);
    // No LevelFail comes between the two ends, so the level is still open and can be won.
    analytics.FireLevelEnded(Status::Win, std::nullopt);
    analytics.LevelComplete(AnalyticsParameters{{"stars", std::int64_t{3}}});
    const auto ends = analytics.Records("LevelEnded");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].record["outcome"], "failed");
    EXPECT_EQ(ends[0].record["failure_reason"], "no_moves_left");
    EXPECT_EQ(ends[1].record["outcome"], "completed");
    EXPECT_EQ(ends[1].record["duration_seconds"], 30.5);
    // Each typed end draws a new id, and the closing progression report must pair with the latest.
    EXPECT_NE(ends[0].eventId, ends[1].eventId);
    const auto& complete = analytics.progression.back();
    EXPECT_EQ(complete.status, Progression::Complete);
    EXPECT_EQ(complete.score, 1);
    EXPECT_EQ(complete.fields["event_id"], ends[1].eventId->ToString('D'));
    EXPECT_EQ(complete.fields["outcome"], "complete");
    EXPECT_EQ(complete.fields["durationSeconds"], 30);
    EXPECT_EQ(complete.fields["stars"], 3);
    EXPECT_EQ(complete.fields["gameplayId"], "ColumnSort") << "the end report holds the start's fields too";
    EXPECT_TRUE(analytics.Records("LivesInteracted").empty()) << "a win costs no life";
    // Two typed ends, yet one level: the session counts follow the closing call.
    EXPECT_EQ(analytics.SessionLevelsPlayed(), 1);
    EXPECT_EQ(analytics.SessionLevelsCompleted(), 1);

    // The next end without its LevelEnded still goes out, under an id of its own.
    StartLevel(analytics);
    // FireLevelEnded is left out on purpose, so there is no typed record whose id could be used.
    analytics.LevelFail(std::nullopt);
    const std::string id = analytics.LastEnd()["event_id"];
    EXPECT_TRUE(Guid::TryParse(id).has_value());
    // The id of the previous level's end must not be carried over, or this report would look like
    // its twin.
    EXPECT_NE(id, ends[1].eventId->ToString('D'));
}

// A level left at once: duration 0, score -1, not counted as played, and its life reported.
TEST(LevelTelemetryTest, AnAbandonAndAFailureEachReportTheLifeTheyCostButOnlyTheFailureCounts) {
    struct Case {
        const char* name;
        bool abandon;
        // The expected progression score, and how many levels the session counts as played
        // afterwards.
        int score, played;
        const char* outcome;
        const char* reason;
    };
    for (const Case& c : {Case{"abandon", true, -1, 0, "abandon", "levelAbandoned"}, Case{"failure", false, 0, 1, "fail", "levelFailed"}}) {
        SCOPED_TRACE(c.name);
        LevelTelemetryRecorder analytics;
        StartLevel(analytics);
        // The typed end comes first and the closing call second, the order in which the
        // progression report can take over the record's id.
        analytics.FireLevelEnded(c.abandon ? Status::Abandon : Status::Lose, std::nullopt);
        if (c.abandon)
            analytics.LevelAbandon(std::nullopt);
        else
            analytics.LevelFail(std::nullopt);
        const auto& end = analytics.progression.back();
        // An abandon also goes out as a failure on the progression channel; the score of -1 and
        // the outcome text tell the two apart.
        EXPECT_EQ(end.status, Progression::Fail);
        EXPECT_EQ(end.score, c.score);
        EXPECT_EQ(end.fields["durationSeconds"], 0);
        EXPECT_EQ(end.fields["outcome"], c.outcome);
        EXPECT_EQ(analytics.SessionLevelsPlayed(), c.played);
        const auto lives = analytics.Records("LivesInteracted");
        // Exactly one, so the typed end and the closing call do not both report the lost life.
        ASSERT_EQ(lives.size(), 1u);
        EXPECT_EQ(lives[0].record["action"], "lifeConsumed");
        EXPECT_EQ(lives[0].record["reason"], c.reason);
        EXPECT_FALSE(lives[0].eventId.has_value()) << "no twin";
        // The closing call ends the level in both cases.
        EXPECT_FALSE(analytics.IsPlayingLevel());
    }
}

TEST(LevelTelemetryTest, ALostLevelsFailureReasonIsItsGames) {
    using G = MiniGameType;
    using R = MiniGameFailReason;
    struct Case {
        G game;
        std::optional<R> reason;
        const char* failure;
    };
    // The sort games with rods, bottles or shelves always run out of moves, even when the given
    // reason is time. Triple match tells time from a full tray and takes the tray when no reason
    // is given. Table sort reports the tray even for time, and capture cat reports time even for
    // attempts, so the game decides before the reason does.
    const Case cases[] = {{G::ColumnSort, R::OutOfAttempts, "no_moves_left"}, {G::ClosetSort, std::nullopt, "no_moves_left"},
                          {G::ColumnSortExt, R::OutOfTime, "no_moves_left"},  {G::LiquidSort, R::OutOfAttempts, "no_moves_left"},
                          {G::ArrowsAway, R::OutOfAttempts, "no_attempts_left"}, {G::CaptureCat, R::OutOfAttempts, "time_ran_out"},
                          {G::TripleMatch, R::OutOfTime, "time_ran_out"},      {G::TripleMatch, R::OutOfAttempts, "tray_full"},
                          {G::TripleMatch, std::nullopt, "tray_full"},         {G::TableSort, R::OutOfTime, "tray_full"},
                          {G::TileSort, R::OutOfAttempts, "tray_full"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(MiniGameTypeName(c.game));
        LevelTelemetryRecorder analytics;
        StartLevel(analytics, c.game);
        // The level is never closed in this test, so a second end can be fired for the abandon
        // below.
        analytics.FireLevelEnded(Status::Lose, c.reason);
        EXPECT_EQ(analytics.Records("LevelEnded").back().record["failure_reason"], c.failure);
        analytics.FireLevelEnded(Status::Abandon, c.reason);
        // The reason passed in is the same as for the loss; the status alone makes the record
        // leave it out.
        EXPECT_TRUE(analytics.Records("LevelEnded").back().record["failure_reason"].is_null()) << "only a loss has a reason";
    }
}

// The context stays after a win until the mini-game state is left; booster reports carry it as
// fields, column sort's variant under column sort's name.
TEST(LevelTelemetryTest, TheContextOutlivesTheWinUntilTheStateIsLeftAndBoostersCarryIt) {
    LevelTelemetryRecorder analytics;
    BoosterConfig booster;
    booster.SetGuid(SerializableGuid("b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0"));
    booster.SetName("Booster_Undo");
    // Sent before any level has started, so the report goes out without level fields.
    analytics.TrackBoosterActivated(booster, 0, 2, BoosterAcquisitionSource::Inventory);
    EXPECT_FALSE(analytics.custom.back().fields.contains("gameplay")) << "outside a level";
    EXPECT_FALSE(analytics.CurrentLevelContext().IsActive);

    StartLevel(analytics, MiniGameType::ColumnSortExt);
    analytics.TrackBoosterActivated(booster, 1, 2, BoosterAcquisitionSource::Inventory);
    // Refers to the last custom event and is used up before another one could be added.
    const nlohmann::json& fields = analytics.custom.back().fields;
    EXPECT_EQ(analytics.custom.back().name, "booster:activated");
    // The level was started as ColumnSortExt. Just the reported name is folded into column sort;
    // the context checked below keeps the real game.
    EXPECT_EQ(fields["gameplay"], "ColumnSort");
    EXPECT_EQ(fields["level_id"], LevelGuid);
    EXPECT_FALSE(fields.contains("level_layout_id")) << "none";
    EXPECT_EQ(fields["level_global_number"], 1);
    EXPECT_FALSE(fields.contains("level_attempt_number")) << "attempt 0 is left out";
    EXPECT_EQ(fields["event_id"], analytics.Records("BoosterActivated").back().eventId->ToString('D'));

    analytics.FireLevelEnded(Status::Win, std::nullopt);
    analytics.LevelComplete(std::nullopt);
    // Taken as a copy, so the reset further down cannot change what is compared.
    const LevelContext kept = analytics.CurrentLevelContext();
    EXPECT_TRUE(kept.IsActive);
    EXPECT_EQ(kept.LevelId, LevelGuid);
    EXPECT_EQ(kept.Gameplay, MiniGameType::ColumnSortExt);
    // A win does not clear the context; this call does, and the level fields become empty with it.
    analytics.ResetLevelContext();
    EXPECT_FALSE(analytics.CurrentLevelContext().IsActive);
    EXPECT_TRUE(analytics.LevelContextFields().empty());
}

// "tryAgain" in any case is the typed TryAgain; an action of no kind sends only the custom event.
TEST(LevelTelemetryTest, AResultActionIsMatchedIgnoringCase) {
    struct Case {
        const char* outcome;
        const char* action;
        const char* typed;  // none when null
    };
    // Case is ignored for the outcome as well, so "Win" still gives a typed record. An unknown
    // action such as "shop", or an unknown outcome such as "draw", has no typed form and leaves
    // the custom event alone.
    for (const Case& c : {Case{"lose", "TRYAGAIN", "tryAgain"}, Case{"win", "nextLevel", "nextLevel"}, Case{"Win", "home", "home"},
                          Case{"win", "shop", nullptr}, Case{"draw", "home", nullptr}}) {
        SCOPED_TRACE(c.action);
        LevelTelemetryRecorder analytics;
        StartLevel(analytics, MiniGameType::LiquidSort);
        analytics.TrackLevelResultAction(c.outcome, c.action, 4, std::nullopt, 2, 5, false);
        ASSERT_EQ(analytics.custom.size(), 1u);
        const nlohmann::json& fields = analytics.custom[0].fields;
        EXPECT_EQ(fields["gameplay_id"], "LiquidSort");
        EXPECT_EQ(fields["level_id"], LevelGuid);
        // No level has been won yet, so the running number is 1.
        EXPECT_EQ(fields["level_ordinal"], 1);
        // With nothing unlocked the field is still sent, as an empty string.
        EXPECT_EQ(fields["unlocking_game_id"], "");
        const auto records = analytics.Records("LevelResultInteracted");
        // The size is asserted first because the records are indexed below when a typed form is
        // expected.
        ASSERT_EQ(records.size(), c.typed ? 1u : 0u);
        if (c.typed) {
            EXPECT_EQ(records[0].record["action"], c.typed);
            EXPECT_EQ(fields["event_id"], records[0].eventId->ToString('D'));
        }
    }
}

// 12 coins less 5: previous 12, new 7, spent 5; a change of nothing counts as spent; a source
// of no kind drops only the report.
TEST(LevelTelemetryTest, AResourceChangeGoesOnTheResourceChannelAndAsItsRecord) {
    struct Case {
        const char* name;
        int delta, previous, now;
        IAnalyticsService::ResourceFlow flow;
        float amount;
        const char* typedFlow;
    };
    using F = IAnalyticsService::ResourceFlow;
    // The new amount is the previous one plus the change, 12 - 5 = 7 or 10 + 40 = 50. The reported
    // amount has no sign, since the flow tells the direction.
    for (const Case& c : {Case{"a spend", -5, 12, 7, F::Sink, 5.0f, "spent"}, Case{"nothing added", 0, 3, 3, F::Sink, 0.0f, "spent"},
                          Case{"a grant", 40, 10, 50, F::Source, 40.0f, "earned"}}) {
        SCOPED_TRACE(c.name);
        LevelTelemetryRecorder analytics;
        analytics.ResourceChange(ResourceData(ResourceConfigConstants::Coins, c.delta), c.previous, ResourceChanged::Source::LevelReward,
                                 std::string("level"));
        ASSERT_EQ(analytics.resources.size(), 1u);
        const auto& report = analytics.resources[0];
        EXPECT_EQ(report.flow, c.flow);
        EXPECT_EQ(report.amount, c.amount);
        EXPECT_EQ(report.fields["previous_amount"], c.previous);
        EXPECT_EQ(report.fields["new_amount"], c.now);
        EXPECT_EQ(report.fields["source"], "level_reward");
        const auto records = analytics.Records("ResourceChanged");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].record["flow"], c.typedFlow);
        EXPECT_EQ(records[0].record["amount"], c.amount);
        EXPECT_EQ(records[0].record["source_id"], "level");
        // Here the resource report takes the place of the custom event and carries the typed
        // record's id.
        EXPECT_EQ(report.fields["event_id"], records[0].eventId->ToString('D'));
        EXPECT_TRUE(analytics.custom.empty()) << "the resource channel is the twin";
    }
    LevelTelemetryRecorder analytics;
    EXPECT_NO_THROW(analytics.ResourceChange(ResourceData(ResourceConfigConstants::Coins, 1), 0,
                                             static_cast<ResourceChanged::Source>(40), std::nullopt));
    // Neither channel may get anything: half a pair would leave an id without its partner.
    EXPECT_TRUE(analytics.resources.empty());
    EXPECT_TRUE(analytics.typed.empty());
}

// The lives prompt, the gifts and the day progress read the last started level's values, which
// before any level are empty and zero; a day without levels sends -1 and no ratio.
TEST(LevelTelemetryTest, TheLivesPromptAndDayProgressBeforeAnyLevelReportEmptyValues) {
    LevelTelemetryRecorder analytics;
    // Tile sort is passed in, yet "gameplay_id" below is empty, because that field is read from
    // the last started level.
    analytics.TrackOutOfLivesPopupEvent(300, true, 4, MiniGameType::TileSort, GameStateType::Main);
    ASSERT_EQ(analytics.custom.size(), 1u);
    EXPECT_EQ(analytics.custom[0].name, "lives:out_of_lives_popup");
    const nlohmann::json& fields = analytics.custom[0].fields;
    EXPECT_EQ(fields["gameplay_id"], "");
    EXPECT_EQ(fields["level_id"], "");
    EXPECT_EQ(fields["level_ordinal"], 0);
    EXPECT_EQ(fields["attempt_number"], 0);
    // Unlike the fields above, the place in the sequence and the coins come from the arguments, so
    // they are filled in without a level.
    EXPECT_EQ(fields["level_in_sequence"], 4);
    EXPECT_EQ(fields["coins_amount"], 300);
    const auto prompt = analytics.Records("LivesInteracted");
    ASSERT_EQ(prompt.size(), 1u);
    EXPECT_EQ(prompt[0].record["action"], "outOfLivesPromptShown");
    EXPECT_EQ(prompt[0].record["coins_amount"], 300);

    // From here on a level exists, and the next report picks up its game.
    StartLevel(analytics, MiniGameType::ArrowsAway);
    analytics.TrackClaimTutorialCompletionGiftEvent(2, MiniGameType::ArrowsAway, GameStateType::Main);
    EXPECT_EQ(analytics.custom.back().name, "lives:claim_tutorial_completion_gift");
    EXPECT_EQ(analytics.custom.back().fields["gameplay_id"], "ArrowsAway");
    EXPECT_EQ(analytics.Records("LivesInteracted").back().record["action"], "tutorialCompletionGiftClaimed");

    // Day 0 is reported as day 1. With no levels in the day there is no share to compute.
    analytics.GameDayProgress(0, 0, 0, 9);
    EXPECT_EQ(analytics.custom.back().name, "DailyProgress:1");
    EXPECT_EQ(analytics.custom.back().value, -1.0f);
    EXPECT_TRUE(analytics.Records("DailyProgressTracked").back().record["progress_ratio"].is_null());
}

// A play-on costing nothing is free; one without a booster is still reported, without its id.
TEST(LevelTelemetryTest, APlayOnOfNoCostIsFreeAndOneWithoutABoosterHasNoBoosterId) {
    LevelTelemetryRecorder analytics;
    StartLevel(analytics, MiniGameType::TripleMatch);
    // The cost is 0 coins and the booster is null; neither may keep the report from going out.
    analytics.TrackPlayOnActivated(ResourceData(ResourceConfigConstants::Coins, 0), nullptr, 1, PlayOnActivationMethod::Free,
                                   MiniGameFailReason::OutOfTime);
    ASSERT_EQ(analytics.custom.size(), 1u);
    EXPECT_EQ(analytics.custom[0].name, "play_on:activated");
    // The two channels spell the same values differently: "Free" and "OutOfTime" here, "free" and
    // "out_of_time" in the typed record.
    EXPECT_EQ(analytics.custom[0].fields["activation_method"], "Free");
    EXPECT_EQ(analytics.custom[0].fields["fail_reason"], "OutOfTime");
    EXPECT_EQ(analytics.custom[0].fields["gameplay"], "TripleMatch");
    const auto record = analytics.Records("PlayOnActivated").at(0).record;
    EXPECT_EQ(record["activation_method"], "free");
    EXPECT_EQ(record["fail_reason"], "out_of_time");
    // The key is missing, not null, when no booster was used.
    EXPECT_FALSE(record.contains("booster_id"));
}

// Through the game's own facade over a started meta game: the start's numbers come from the
// progression, every typed record of the level carries its context in the metadata, and the
// attempt entered with the lives before its start took one, unless the level editor runs.
class LevelTelemetryMetaTest : public ::parlor::test::BoosterGameTest {};

TEST_F(LevelTelemetryMetaTest, TheMetadataCarriesTheLevelAndTheAttemptLivesFallBackInTheLevelEditor) {
    StartGame();
    // Places the game at index 5 of column sort, counted from 0, which the metadata reports as
    // level 6.
    Play(MiniGameType::ColumnSort, 5);
    auto& analytics = ServiceLocator::Global().Get<AnalyticsService>();
    // Read once the level has been entered, when the attempt has already taken its life.
    const std::int32_t lives = ServiceLocator::Global().Get<LivesDataProvider>().GetCurrentLives();
    const auto& level = Meta()->LevelProgressionModel.CurrentlyPlayingSequenceEntry->LevelData;
    analytics.LevelStart(MiniGameType::ColumnSort, *level, ResourceCollection(), std::nullopt);
    // The life taken on entry is added back, so the report shows what the player had when the
    // attempt began.
    EXPECT_EQ(analytics.ReportedAttemptLives(), lives + 1);

    const auto started = Lines("LevelStarted");
    ASSERT_EQ(started.size(), 1u);
    const nlohmann::json& metadata = started[0]["metadata"];
    EXPECT_EQ(metadata["gameplay"], "column_sort");
    EXPECT_EQ(metadata["level_id"], level->LevelGuid().ToString('D'));
    EXPECT_EQ(metadata["level_gameplay_number"], 6) << "the sixth level of its game";
    // The number within the game and the global number are separate counts, 6 and 1 for this same
    // level.
    EXPECT_EQ(metadata["level_global_number"], 1);
    EXPECT_EQ(metadata["lives_count"], lives + 1);

    // The flag is static and shared with all other tests, so it is switched off right after the
    // one call that needs it and before any check.
    BootGameState::IsUsingLevelEditor = true;
    analytics.LevelStart(MiniGameType::ColumnSort, *level, ResourceCollection(), std::nullopt);
    BootGameState::IsUsingLevelEditor = false;
    // In the level editor no life is added back.
    EXPECT_EQ(analytics.ReportedAttemptLives(), lives) << "the current lives";
}

// A drag's record: its start and end cells (absent off the board), the screen and the outcome.
TEST(LevelTelemetryTest, ADragRecordCarriesItsCellsAndOutcome) {
    // The numeric values are pinned next to the names, so reordering the enumeration is noticed.
    EXPECT_EQ(static_cast<int>(GameElementDragged::Outcome::Completed), 0);
    EXPECT_EQ(static_cast<int>(GameElementDragged::Outcome::Rejected), 1);
    GameElementDragged drag;
    drag.TouchNumber = 7;
    // Both coordinates have exact binary forms, so they can be compared without a tolerance after
    // the round trip through text.
    drag.ScreenX = 10.5;
    drag.ScreenY = 20.25;
    drag.ScreenW = 1080;
    drag.ScreenH = 1920;
    drag.OutcomeValue = GameElementDragged::Outcome::Rejected;
    drag.LevelId = "0c7c0000-0000-4000-8000-000000000101";
    drag.Gameplay = MiniGameType::CaptureCat;
    drag.CellStartX = 1;
    drag.CellStartY = 2;
    // CellEndY is deliberately left unset, for the check that an absent coordinate is not written.
    drag.CellEndX = 4;
    drag.BoardState = "{}";
    // Goes through the text and back, so the checks see the record as a reader of the JSON would.
    const nlohmann::json json = nlohmann::json::parse(drag.ToJson());
    EXPECT_EQ(drag.GetName(), "GameElementDragged");
    EXPECT_EQ(json["touch_number"], 7);
    EXPECT_EQ(json["screen_x"], 10.5);
    EXPECT_EQ(json["screen_h"], 1920.0);
    // Enumerations are written as their wire strings, the mini-game in its own form.
    EXPECT_EQ(json["outcome"], "rejected");
    EXPECT_EQ(json["gameplay"], "capture_cat");
    EXPECT_EQ(json["cell_start_x"], 1);
    EXPECT_EQ(json["cell_start_y"], 2);
    EXPECT_EQ(json["cell_end_x"], 4);
    // Each coordinate is left out on its own: "cell_end_x" is present in this same record.
    EXPECT_FALSE(json.contains("cell_end_y")) << "a cell off the board is left out";
    EXPECT_EQ(json["board_state"], "{}");
    EXPECT_EQ(json["level_id"], drag.LevelId);
}

}  // namespace parlor::leveltelemetrytest
