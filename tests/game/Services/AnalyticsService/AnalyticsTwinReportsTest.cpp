/*
 * Checks that a report which leaves on two channels, as a free-form custom event and as a typed
 * record, carries the same facts and one shared event id on both. Each test calls the reporting
 * methods on a fresh recorder, picks the results out by name with Custom and Typed, and compares
 * them. Remote config success is the exception, with a typed record alone. The last test turns to
 * the progression channel, where fields gathered during a level join the report of its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor::analyticstwinreportstest {

using Recorder = ::parlor::test::RecordingAnalyticsService;

// The custom event's "event_id" is the typed twin's event id.
void ExpectTwins(const Recorder::CustomEvent& custom, const Recorder::TypedEvent& typed) {
    // A failed ASSERT returns from this helper alone: it protects the dereference below, but the
    // calling test carries on.
    ASSERT_TRUE(typed.eventId);
    EXPECT_EQ(custom.fields.at("event_id"), typed.eventId->ToString('D'));
}

// With 3 of 4 levels done the value and the ratio are both 0.75. With 0 of 0 there is nothing to
// divide by, so the custom value is -1 and the record has no ratio.
TEST(AnalyticsTwinReportsTest, DayProgressIsATwinWhoseValueIsTheShareOfTheDayDone) {
    struct Case {
        int day, done, total;
        float value;
        nlohmann::json ratio;
    };
    for (const Case& c : {Case{0, 3, 4, 0.75f, 0.75}, Case{2, 0, 0, -1.0f, nullptr}}) {
        SCOPED_TRACE(c.total);
        Recorder analytics;
        analytics.GameDayProgress(c.day, c.done, c.total, 12);
        // Callers count days from 0 and reports count them from 1, so day 2 is looked up as
        // "DailyProgress:3".
        const std::string name = "DailyProgress:" + std::to_string(c.day + 1);
        ASSERT_EQ(analytics.Custom(name).size(), 1u);
        ASSERT_EQ(analytics.Typed("DailyProgressTracked").size(), 1u);
        const auto custom = analytics.Custom(name)[0];
        const auto typed = analytics.Typed("DailyProgressTracked")[0];
        EXPECT_EQ(custom.value, c.value);
        EXPECT_EQ(custom.fields.at("currentDayId"), c.day + 1);
        EXPECT_EQ(custom.fields.at("playerProgress"), 12);
        // The null default lets an absent key and an explicit null both match the case without a
        // ratio.
        EXPECT_EQ(typed.record.value("progress_ratio", nlohmann::json()), c.ratio);
        EXPECT_EQ(typed.record.at("day_id"), c.day + 1);
        ExpectTwins(custom, typed);
    }
}

TEST(AnalyticsTwinReportsTest, RemoteConfigOutcomesCarryTheReasonAndTheAppliedFlags) {
    Recorder analytics;
    analytics.TrackFailedRemoteConfigSetup({{"reason", "Timed out"}});
    analytics.TrackFailedRemoteConfigSetup({{"reason", "No session"}});
    const auto failed = analytics.Custom("remote_config_setup_failed");
    const auto records = analytics.Typed("RemoteConfigFailed");
    ASSERT_EQ(failed.size(), 2u);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(failed[0].fields.at("reason"), "Timed out");
    EXPECT_EQ(failed[0].value, 0.0f);
    EXPECT_EQ(records[0].record.at("error_message"), "Timed out");
    ExpectTwins(failed[0], records[0]);
    ExpectTwins(failed[1], records[1]);
    // Ids belong to single reports: two failures from one recorder must not share one, or their
    // twins could not be told apart.
    EXPECT_NE(records[0].eventId, records[1].eventId);

    analytics.TrackSucceededRemoteConfigSetup(120, {});
    analytics.TrackSucceededRemoteConfigSetup(80, {RemoteConfigEntryInfo("ConfigOverride", "experiment", "exp_a", "b")});
    const auto succeeded = analytics.Typed("RemoteConfigSucceeded");
    ASSERT_EQ(succeeded.size(), 2u);
    EXPECT_TRUE(succeeded[0].record.value("configs", nlohmann::json()).is_null()) << "no flags, no list";
    EXPECT_EQ(succeeded[1].record.at("duration_ms"), 80);
    ASSERT_EQ(succeeded[1].record.at("configs").size(), 1u);
    // Indexing a const json array is unchecked, so the size assertion above has to come first.
    EXPECT_EQ(succeeded[1].record["configs"][0].at("name"), "ConfigOverride");
    EXPECT_EQ(succeeded[1].record["configs"][0].at("change_reason_variant"), "b");
    // Both custom events counted here come from the two failures at the top.
    EXPECT_EQ(analytics.custom.size(), 2u) << "the success has no free-form twin";
}

// The record's message must hold 1 to 256 UTF-16 units; the report goes out whatever the fields.
TEST(AnalyticsTwinReportsTest, AFailedRemoteConfigReportAlwaysGoesOutWithAMessageThatFitsItsRecord) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    struct Case {
        nlohmann::json fields;
        std::string message;
    };
    // The limit counts UTF-16 units and never splits a character. 255 letters and the emoji make
    // 257 units, so the whole emoji goes and 255 remain; 254 letters and the emoji make exactly
    // 256, so only the "y" is cut. A missing or empty reason becomes the fixed text, a number is
    // written as text, and the invalid byte becomes U+FFFD.
    const std::vector<Case> cases = {
        {nlohmann::json(), IAnalyticsService::RemoteConfigFailedNoReason},
        {nlohmann::json::object(), IAnalyticsService::RemoteConfigFailedNoReason},
        {{{"reason", ""}}, IAnalyticsService::RemoteConfigFailedNoReason},
        {{{"reason", std::string(300, 'x')}}, std::string(256, 'x')},
        {{{"reason", std::string(255, 'x') + emoji}}, std::string(255, 'x')},
        {{{"reason", std::string(254, 'x') + emoji + "y"}}, std::string(254, 'x') + emoji},
        {{{"reason", 42}}, "42"},
        {{{"reason", "Satori Exception: \xFF"}}, "Satori Exception: \xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        // The replace handler is needed because dump throws by default on the invalid UTF-8 of the
        // last case.
        SCOPED_TRACE(c.fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        Recorder analytics;
        analytics.TrackFailedRemoteConfigSetup(c.fields);
        ASSERT_EQ(analytics.Custom("remote_config_setup_failed").size(), 1u);
        const auto records = analytics.Typed("RemoteConfigFailed");
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].record.at("error_message"), c.message);
    }
}

TEST(AnalyticsTwinReportsTest, ProgressionFieldsJoinTheLevelsEndUntilTheNextStart) {
    Recorder analytics;
    const closetsort::ClosetSortLevelData level;
    analytics.LevelStart(MiniGameType::ClosetSort, level, ResourceCollection(), std::nullopt);
    analytics.SetLevelProgressionField("moves", std::int64_t{7});
    analytics.LevelComplete(AnalyticsParameters{{"stars", std::int64_t{3}}});
    analytics.LevelStart(MiniGameType::ClosetSort, level, ResourceCollection(), std::nullopt);
    analytics.LevelFail(std::nullopt);
    ASSERT_EQ(analytics.progression.size(), 4u) << "two starts and two ends";
    // Reports lie in call order: start, win, start, loss, so the ends are at 1 and 3.
    const nlohmann::json& won = analytics.progression[1].fields;
    EXPECT_EQ(won.at("moves"), 7);
    EXPECT_EQ(won.at("stars"), 3);
    EXPECT_FALSE(analytics.progression[3].fields.contains("moves")) << "a level start forgets them";
    EXPECT_FALSE(analytics.progression[3].fields.contains("stars"));
}

}  // namespace parlor::analyticstwinreportstest
