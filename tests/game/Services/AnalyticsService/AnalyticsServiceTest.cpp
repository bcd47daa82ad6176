/*
 * Runs an AnalyticsService against a recording adapter that keeps what it receives as JSON in a
 * list the test also holds. A tracked event waits in the main-thread queue, is handed over when
 * that queue is drained and then lands in the list, so the tests track, run a frame and compare.
 * They pin the delivered fields, the event id, the need for a drain, and the delivery of waiting
 * events when the service is destroyed.
 */
#include "Services/AnalyticsService/AnalyticsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Utilities/MainThreadHelper.h"
#include "support/RecordingAnalyticsWrapper.h"

namespace parlor::analyticstest {

// What the global context does every frame: the main-thread queue drained, then the services'
// updates.
void NextFrame(AnalyticsService& analytics) {
    MainThreadHelper::Instance().Update();
    analytics.UpdateService(0);
}

// The service owns the adapter from here on, while the list is shared with the caller, so it can
// still be read after the service is destroyed.
std::shared_ptr<test::RecordingAnalyticsWrapper::Lines> RecordInto(AnalyticsService& analytics) {
    auto lines = std::make_shared<test::RecordingAnalyticsWrapper::Lines>();
    analytics.InsertWrapper(0, std::make_unique<test::RecordingAnalyticsWrapper>(lines));
    return lines;
}

TEST(AnalyticsServiceTest, EveryEventReachesTheAdaptersOnceTheyExistWithItsFieldsUnchanged) {
    AnalyticsService analytics;
    // No adapter exists when this event is drained, so it is lost rather than kept for later: the
    // count below is 2, not 3.
    analytics.TrackCustomEvent("dropped", std::nullopt, nlohmann::json::object());
    NextFrame(analytics);  // delivered while there are no adapters yet
    const auto lines = RecordInto(analytics);
    analytics.SetAttributionAuthorization(true);
    analytics.TrackCustomEvent("screen_open", 0.0f, {{"screen_id", "Shop"}, {"event_id", "e1"}});
    // An absent value arrives as 0.0, and null fields arrive as an empty object.
    analytics.TrackCustomEvent("app_launch_complete", std::nullopt, nlohmann::json());
    NextFrame(analytics);

    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0], nlohmann::json::parse(R"({"name":"screen_open","value":0.0,"fields":{"screen_id":"Shop","event_id":"e1"}})"));
    EXPECT_EQ((*lines)[1], nlohmann::json::parse(R"({"name":"app_launch_complete","value":0.0,"fields":{}})"));
}

class SampleRecord : public IGeneratedDataSchema {
public:
    std::string ToJson() const override { return R"({"level":3,"schema_version":1})"; }
    std::string GetName() const override { return "SampleRecord"; }
};

TEST(AnalyticsServiceTest, TypedRecordIsDeliveredUnderTheGivenEventIdOrAFreshOne) {
    AnalyticsService analytics;
    const auto lines = RecordInto(analytics);
    analytics.SetAttributionAuthorization(true);
    const Guid id = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    analytics.TrackEvent(SampleRecord(), id);
    analytics.TrackEvent(SampleRecord());
    NextFrame(analytics);

    ASSERT_EQ(lines->size(), 2u);
    // A copy, so that the metadata can be cut out and the rest of the event compared exactly.
    std::vector<nlohmann::json> events = *lines;
    const nlohmann::json metadata = events[0].at("metadata");
    events[0].erase("metadata");
    EXPECT_EQ(events[0], nlohmann::json::parse(R"({"name":"SampleRecord","event_id":"0f8fad5b-d9cb-469f-a165-70867728950e",
                                                   "record":{"level":3,"schema_version":1}})"));
    EXPECT_EQ(metadata.at("event_id"), events[0]["event_id"]) << "the delivered id is the metadata's";
    EXPECT_TRUE(metadata.at("session_id").is_null()) << "no analytics session before StartSession";
    EXPECT_NE(events[1]["event_id"], events[0]["event_id"]);
    // 36 characters is the text form of a GUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(events[1]["event_id"].get<std::string>().size(), 36u);
}

TEST(AnalyticsServiceTest, EventsAreDispatchedThroughTheMainThreadQueue) {
    // The queue belongs to one process-wide instance, so it is reset before and after to keep work
    // from crossing between tests.
    MainThreadHelper::Reset();
    AnalyticsService analytics;
    const auto lines = RecordInto(analytics);
    analytics.SetAttributionAuthorization(true);
    analytics.TrackCustomEvent("screen_open", 0.0f, {{"screen_id", "Shop"}});
    analytics.UpdateService(0);
    EXPECT_TRUE(lines->empty()) << "nothing is delivered before the queue is drained";
    NextFrame(analytics);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->at(0).at("fields").at("screen_id"), "Shop");
    MainThreadHelper::Reset();
}

TEST(AnalyticsServiceTest, EventsStillQueuedWhenTheServiceGoesAreDeliveredThen) {
    MainThreadHelper::Reset();
    std::shared_ptr<test::RecordingAnalyticsWrapper::Lines> lines;
    {
        // The inner scope destroys the service while its event is still queued, with no frame run
        // in between.
        AnalyticsService analytics;
        lines = RecordInto(analytics);
        analytics.SetAttributionAuthorization(true);
        analytics.TrackCustomEvent("app_quit", std::nullopt, nlohmann::json::object());
    }
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->at(0).at("name"), "app_quit");
    MainThreadHelper::Instance().Update();  // the queued dispatch finds nothing left to deliver
    // A count of 2 would mean that both the destruction and the late drain had delivered the
    // event.
    EXPECT_EQ(lines->size(), 1u);
    MainThreadHelper::Reset();
}

}  // namespace parlor::analyticstest
