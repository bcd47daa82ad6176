/*
 * Boots the game with its real analytics adapters and compares what the facade delivered with what
 * reached each provider's queue. A recording adapter near the end of the list keeps the delivered
 * reports, which serve as the expected value, so the tests don't need a fixed list of the boot's
 * events. Journal lines and recorded lines have the same shape, and the predicates below sort both
 * by channel. The comparisons cover the names and their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/GameAnalyticsService/GameAnalyticsService.h"
#include "Services/Satori/SatoriService.h"
#include "engine/storage/SqliteQueue.h"
#include "support/AnalyticsJournal.h"
#include "support/BootSceneFixture.h"
#include "support/RecordingAnalyticsWrapper.h"

namespace parlor::analyticsprovideradaptersboottest {

// The names of `lines` that `keep` takes, in order.
template <class Keep>
std::vector<std::string> AdaptersBootNames(const std::vector<nlohmann::json>& lines, Keep keep) {
    // A line without a name gives an empty string here and isn't skipped, so it would show up as a
    // difference between two lists.
    std::vector<std::string> names;
    for (const auto& line : lines)
        if (keep(line)) names.push_back(line.value("name", ""));
    return names;
}

// Lines are told apart by their keys. A custom event has a value and fields, and the test for
// "record" keeps typed records out.
bool AdaptersBootIsCustom(const nlohmann::json& line) { return !line.contains("record") && line.contains("value") && line.contains("fields"); }
// Known by its name, since a progression report is written under the one name "progression_event"
// whatever its status.
bool AdaptersBootIsProgression(const nlohmann::json& line) { return line.value("name", "") == "progression_event"; }
bool AdaptersBootIsRecord(const nlohmann::json& line) { return line.contains("record"); }

class AnalyticsProviderAdaptersBootTest : public ::parlor::test::BootSceneTest {
protected:
    // Every report as the facade delivered it, the recorder last in the running list.
    void BuildRecorded() {
        Build();
        // Inserted after Build and before the game runs, because the list can't be changed once it
        // is authorized. The recorder and this fixture share the lines, so they can be read while
        // the service owns the adapter.
        Find<AnalyticsService>().InsertWrapper(99, std::make_unique<::parlor::test::RecordingAnalyticsWrapper>(delivered));
    }
    std::shared_ptr<::parlor::test::RecordingAnalyticsWrapper::Lines> delivered = std::make_shared<::parlor::test::RecordingAnalyticsWrapper::Lines>();
};

TEST_F(AnalyticsProviderAdaptersBootTest, CustomProgressionAndTypedReportsOfABootAndALevelArriveInTheirQueuesInOrder) {
    BuildRecorded();
    ASSERT_LT(RunToMainMenu(), 5.0);
    // A level started and won by hand: its progression reports.
    auto& analytics = Find<AnalyticsService>();
    // The event ids are given by hand, so the assertion on "p-2" shows that the fields pass
    // through unchanged.
    analytics.TrackProgressionEvent(IAnalyticsService::ProgressionStatus::Start, "ColumnSort", "1", "", 0, {{"event_id", "p-1"}});
    analytics.TrackProgressionEvent(IAnalyticsService::ProgressionStatus::Complete, "ColumnSort", "1", "", 40, {{"event_id", "p-2"}});
    // Enough frames for the back end's timer to fire, which the check for an empty outbox further
    // down needs.
    Tick(240);
    const auto queued = ::parlor::test::JournalLines(data.Root());

    const auto custom = AdaptersBootNames(*delivered, AdaptersBootIsCustom);
    // Two empty lists would be equal, so the comparison that follows would prove nothing without
    // this.
    ASSERT_FALSE(custom.empty()) << "the boot reports custom events";
    EXPECT_EQ(AdaptersBootNames(queued, AdaptersBootIsCustom), custom) << "the game-analytics queue";
    const auto progression = ::parlor::test::JournalEvents(queued, "progression_event");
    ASSERT_EQ(progression.size(), 2u);
    EXPECT_EQ(progression[0].at("status"), "Start");
    EXPECT_EQ(progression[1].at("status"), "Complete");
    // Taken from the second report, made with score 40; the first one was made with 0.
    EXPECT_EQ(progression[1].at("score"), 40);
    EXPECT_EQ(progression[1].at("fields").at("event_id"), "p-2");
    const auto records = AdaptersBootNames(*delivered, AdaptersBootIsRecord);
    ASSERT_FALSE(records.empty()) << "the boot reports typed records";
    EXPECT_EQ(AdaptersBootNames(queued, AdaptersBootIsRecord), records) << "what the live-ops back end received or still waits for it";
    // The game-analytics back end drained its outbox on its timer.
    EXPECT_EQ(Find<GameAnalyticsService>().Sdk().Outbox().Count(), 0u);
    // Read together with the empty outbox above: the events left the outbox because the back end
    // took them.
    EXPECT_FALSE(Find<GameAnalyticsService>().Received().empty());
    // Each record of a twin report carries the custom event's id.
    const auto launched = ::parlor::test::JournalEvents(queued, "AppLaunched");
    const auto complete = ::parlor::test::JournalEvents(queued, "app_launch_complete");
    ASSERT_EQ(launched.size(), 1u);
    ASSERT_EQ(complete.size(), 1u);
    // The record holds the id at its top level, while the custom event holds it among its fields.
    EXPECT_EQ(launched[0].at("event_id"), complete[0].at("fields").at("event_id"));
}

TEST_F(AnalyticsProviderAdaptersBootTest, TheBootsFirstAppAnalyticsEventsArriveAfterTheSdkIsReadyAndNoneIsLost) {
    BuildRecorded();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(180);
    auto& firebase = Find<FirebaseService>();
    ASSERT_TRUE(firebase.IsReady());
    // Takes over what still waits, so the result doesn't depend on where the drain timer stands
    // after the 180 frames.
    firebase.Drain();
    std::vector<std::string> received;
    for (const auto& row : firebase.Received()) received.push_back(row.Name);
    ASSERT_FALSE(received.empty());
    // The login comes first although the boot made its first event earlier, so that event was held
    // back until the SDK was ready.
    EXPECT_EQ(received.front(), "login") << "nothing went out before the SDK was ready";
    // The custom events in the order the facade delivered them, every one of them.
    const std::set<std::string> ownNames = {"login", "earn_virtual_currency", "spend_virtual_currency", "level_start", "level_end", "ad_impression"};
    std::vector<std::string> custom;
    std::copy_if(received.begin(), received.end(), std::back_inserter(custom), [&](const std::string& name) { return !ownNames.contains(name); });
    EXPECT_EQ(custom, AdaptersBootNames(*delivered, AdaptersBootIsCustom));
    EXPECT_EQ(custom.front(), "app_launch_started") << "the boot's first event, made before the SDK was ready";
    // Every queue sits in one file, which the queues tool prints.
    const auto snapshot = engine::SqliteQueue::Read(data.Root() / SatoriService::QueueFileName);
    // The read can come back without a snapshot, so this is checked before the rows are used.
    ASSERT_TRUE(snapshot);
    for (const char* table : {FirebaseService::ReceivedTable, GameAnalyticsService::ReceivedTable, CrashlyticsService::ReceivedTable})
        EXPECT_TRUE(snapshot->Rows.contains(table)) << table;
}

}  // namespace parlor::analyticsprovideradaptersboottest
