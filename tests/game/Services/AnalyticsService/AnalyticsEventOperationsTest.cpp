/*
 * Calls the analytics operations on a recorder and looks at what they would send: custom events,
 * and typed records with their fields. The first tests cover missing data and the order of a
 * tutorial's records. The last one feeds in kinds and values that cannot be reported, and reads
 * the crash reporter, registered in the global locator for that test, to see that each call was
 * dropped with a message and without an exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEWinLevelGoalConfig.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventConfig.h"
#include "Game/Modules/PersonalEvents/PersonalEventData.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/Console.h"
#include "support/EngineFixture.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor::analyticseventoperationstest {

using Recorder = ::parlor::test::RecordingAnalyticsService;
using nlohmann::json;

// A personal-event kind the records do not know.
class EventOperationsOtherEventConfig final : public AbstractPersonalEventConfig {};
// A goal kind the records do not know.
class EventOperationsOtherGoal final : public AbstractDGEGoalConfig {
public:
    // This name is what the dropped-record message quotes, so the test below can tell which goal
    // was refused.
    const char* KindName() const override { return "DGECollectGoalConfig"; }
    void ToJson(nlohmann::json&) const override {}
};

TEST(AnalyticsEventOperationsTest, ANullFailureDictionarySendsOnlyTheEventIdAndARecordThatSaysUnknown) {
    Recorder analytics;
    // A default-constructed json is null, not an empty object, which is the case under test.
    analytics.TrackFailedRemoteConfigSetup(json());
    const auto custom = analytics.Custom("remote_config_setup_failed");
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0].fields.size(), 1u);
    EXPECT_TRUE(custom[0].fields.contains("event_id"));
    const auto records = analytics.Typed("RemoteConfigFailed");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].record.at("error_message"), "unknown");
    // With no failure details the code is left out altogether, while the message falls back to
    // "unknown".
    EXPECT_FALSE(records[0].record.contains("error_code"));

    analytics.TrackSucceededRemoteConfigSetup(35, {});
    const auto succeeded = analytics.Typed("RemoteConfigSucceeded");
    ASSERT_EQ(succeeded.size(), 1u);
    EXPECT_EQ(succeeded[0].record.at("duration_ms"), 35);
    // An empty set of configs is likewise left out of the record and not written as an empty
    // value.
    EXPECT_FALSE(succeeded[0].record.contains("configs"));
}

// The count comes from one start, two records for each of three steps and one completion: 1 + 3 *
// 2 + 1 = 8.
TEST(AnalyticsEventOperationsTest, ATutorialOfThreeStepsGivesEightRecordsInOrderEachCountingThree) {
    Recorder analytics;
    analytics.TrackTutorialStarted("Menu", 3);
    for (int step = 1; step <= 3; ++step) {
        analytics.TrackTutorialStepStarted("Menu", "step" + std::to_string(step), step, 3);
        analytics.TrackTutorialStepCompleted("Menu", "step" + std::to_string(step), step, 3);
    }
    analytics.TrackTutorialCompleted("Menu", 3);
    std::vector<std::string> funnel;
    for (const auto& record : analytics.typed) {
        EXPECT_EQ(record.record.at("total_steps"), 3) << record.name;
        EXPECT_EQ(record.record.at("tutorial_type"), "Menu");
        EXPECT_FALSE(record.eventId) << "no twin";
        // Step number and name are added only where the record has them, so the start and
        // completion records appear as bare names and one list comparison covers order, kind and
        // step.
        funnel.push_back(record.name + (record.record.contains("step_number")
                                            ? " " + std::to_string(record.record["step_number"].get<int>()) + " " +
                                                  record.record["step_name"].get<std::string>()
                                            : ""));
    }
    EXPECT_EQ(funnel, (std::vector<std::string>{"TutorialStarted", "TutorialStepStarted 1 step1", "TutorialStepCompleted 1 step1",
                                                "TutorialStepStarted 2 step2", "TutorialStepCompleted 2 step2",
                                                "TutorialStepStarted 3 step3", "TutorialStepCompleted 3 step3",
                                                "TutorialCompleted"}));
    EXPECT_TRUE(analytics.custom.empty()) << "no stand-in events";
}

// What an operation cannot report is reported to the crash reporter and left out; the caller goes on.
class AnalyticsEventOperationsDropTest : public ::parlor::test::EngineTest {
protected:
    // The locator is given a reference to a member of this fixture. The constructor body runs once
    // that member exists, and the destructor body runs before it is destroyed, so the global entry
    // never outlives the object it refers to.
    AnalyticsEventOperationsDropTest() { ServiceLocator::Global().Register<ICrashlyticsService>(static_cast<ICrashlyticsService&>(crashlytics)); }
    ~AnalyticsEventOperationsDropTest() override { ServiceLocator::Global().Unregister<ICrashlyticsService>(); }
    // Filters by title, so unrelated crash reports do not disturb the counts and indexes used
    // below.
    std::vector<std::string> Dropped() const {
        std::vector<std::string> texts;
        for (const auto& report : crashlytics.Reports())
            if (report.Title == IAnalyticsService::RecordDroppedTitle) texts.push_back(report.Text);
        return texts;
    }

    engine::ConsoleCapture console;
    CrashlyticsService crashlytics;
    Recorder analytics;
};

TEST_F(AnalyticsEventOperationsDropTest, AnUnknownEventKindGoalKindBucketOrOutOfRangeValueDropsOnlyItsRecord) {
    EventOperationsOtherEventConfig otherEvent;
    DGEEventConfig dailyGoals;
    PersonalEventData run;
    // Each of the two goal configs is wrong in one way only: this one has an unknown kind of goal,
    // the other a known goal with a bucket number outside the enumeration.
    DGEGoalConfig otherKind;
    otherKind.Goal = std::make_shared<EventOperationsOtherGoal>();
    DGEGoalConfig badBucket;
    badBucket.Goal = std::make_shared<DGEWinLevelGoalConfig>(MiniGameType::LiquidSort, false, 2);
    badBucket.BucketType = static_cast<DGEBucketType>(9);

    // The six calls each lose one record, and the reports keep the order of the calls: 0 and 1 are
    // the unknown event, 2 the goal kind, 3 the bucket, 4 the empty tutorial type and 5 the step
    // number 0.
    EXPECT_NO_THROW(analytics.TrackPersonalEventStarted(otherEvent, run));
    EXPECT_NO_THROW(analytics.TrackPersonalEventEnded(otherEvent, run, PersonalEventEndTrigger::Forced));
    EXPECT_NO_THROW(analytics.TrackDailyGoalServed(otherKind, 1, Guid::NewGuid(), run.StartTime));
    EXPECT_NO_THROW(analytics.TrackDailyGoalServed(badBucket, 1, Guid::NewGuid(), run.StartTime));
    EXPECT_NO_THROW(analytics.TrackTutorialStarted("", 3));
    EXPECT_NO_THROW(analytics.TrackTutorialStepStarted("Menu", "first", 0, 3));
    EXPECT_TRUE(analytics.typed.empty());
    const auto dropped = Dropped();
    // An assertion rather than an expectation, because the lines below index into the list and
    // would read past its end if reports were missing.
    ASSERT_EQ(dropped.size(), 6u);
    EXPECT_NE(dropped[0].find("PersonalEventStarted"), std::string::npos) << dropped[0];
    EXPECT_NE(dropped[0].find("Unknown personal event config type"), std::string::npos) << dropped[0];
    EXPECT_NE(dropped[2].find("goalConfig: DGECollectGoalConfig"), std::string::npos) << dropped[2];
    EXPECT_NE(dropped[3].find("bucketType: 9"), std::string::npos) << dropped[3];

    // The known kind still goes out.
    dailyGoals.DurationSeconds = 86400;
    // The same recorder and run data are used again, so earlier drops must not block a later valid
    // event. The count of six afterwards shows that this call added no report.
    analytics.TrackPersonalEventStarted(dailyGoals, run);
    ASSERT_EQ(analytics.Typed("PersonalEventStarted").size(), 1u);
    EXPECT_EQ(analytics.Typed("PersonalEventStarted")[0].record.at("event_type"), "DailyGoalsEvent");
    EXPECT_EQ(Dropped().size(), 6u);
}

}  // namespace parlor::analyticseventoperationstest
