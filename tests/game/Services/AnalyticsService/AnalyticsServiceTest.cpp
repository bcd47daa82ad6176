#include "Services/AnalyticsService/AnalyticsService.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/storage/TempFolder.h"

namespace parlor::analyticstest {

// What the global context does every frame: the main-thread queue drained, then the services'
// updates (the journal's flush).
void NextFrame(AnalyticsService& analytics) {
    MainThreadHelper::Instance().Update();
    analytics.UpdateService(0);
}

TEST(AnalyticsServiceTest, EveryEventIsOneJsonLineInTheDataDirectory) {
    enginetest::TempFolder folder("analytics");
    AnalyticsService analytics;
    analytics.TrackCustomEvent("dropped", std::nullopt, nlohmann::json::object());
    NextFrame(analytics);  // delivered while there are no adapters yet
    analytics.SetDataDirectory(folder.Path());
    analytics.SetAttributionAuthorization(true);
    analytics.TrackCustomEvent("screen_open", 0.0f, {{"screen_id", "Shop"}, {"event_id", "e1"}});
    analytics.TrackCustomEvent("app_launch_complete", std::nullopt, nlohmann::json());
    NextFrame(analytics);

    std::istringstream lines(enginetest::ReadFile(folder.Path() / "analytics" / "events.jsonl"));
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], nlohmann::json::parse(R"({"name":"screen_open","value":0.0,"fields":{"screen_id":"Shop","event_id":"e1"}})"));
    EXPECT_EQ(events[1], nlohmann::json::parse(R"({"name":"app_launch_complete","value":null,"fields":{}})"));
}

class SampleRecord : public IGeneratedDataSchema {
public:
    std::string ToJson() const override { return R"({"level":3,"schema_version":1})"; }
    std::string GetName() const override { return "SampleRecord"; }
};

TEST(AnalyticsServiceTest, TypedRecordIsWrittenUnderTheGivenEventIdOrAFreshOne) {
    enginetest::TempFolder folder("analytics");
    AnalyticsService analytics;
    analytics.SetDataDirectory(folder.Path());
    analytics.SetAttributionAuthorization(true);
    const Guid id = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    analytics.TrackEvent(SampleRecord(), id);
    analytics.TrackEvent(SampleRecord());
    NextFrame(analytics);

    std::istringstream lines(enginetest::ReadFile(folder.Path() / "analytics" / "events.jsonl"));
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    const nlohmann::json metadata = events[0].at("metadata");
    events[0].erase("metadata");
    EXPECT_EQ(events[0], nlohmann::json::parse(R"({"name":"SampleRecord","event_id":"0f8fad5b-d9cb-469f-a165-70867728950e",
                                                   "record":{"level":3,"schema_version":1}})"));
    EXPECT_EQ(metadata.at("event_id"), events[0]["event_id"]) << "the line's id is the metadata's";
    EXPECT_TRUE(metadata.at("session_id").is_null()) << "no analytics session before StartSession";
    EXPECT_NE(events[1]["event_id"], events[0]["event_id"]);
    EXPECT_EQ(events[1]["event_id"].get<std::string>().size(), 36u);
}

// The journal carries the player's ids; a FIFO in its place is refused rather than waited on.
TEST(AnalyticsServiceTest, TheJournalIsTheOwnersOnlyAndNeverBlocks) {
    enginetest::TempFolder folder("analytics");
    const auto journal = folder.Path() / "analytics" / "events.jsonl";
    AnalyticsService analytics;
    analytics.SetDataDirectory(folder.Path());
    analytics.SetAttributionAuthorization(true);
    const mode_t previous = ::umask(0);
    analytics.TrackCustomEvent("first", std::nullopt, nlohmann::json::object());
    NextFrame(analytics);
    ::umask(previous);
    EXPECT_EQ(std::filesystem::status(journal).permissions(), std::filesystem::perms(0600));

    std::filesystem::remove(journal);
    ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
    AnalyticsService later;  // a later run, which opens the journal afresh
    later.SetDataDirectory(folder.Path());
    later.SetAttributionAuthorization(true);
    later.TrackCustomEvent("second", std::nullopt, nlohmann::json::object());
    NextFrame(later);  // returns
    EXPECT_EQ(std::filesystem::status(journal).type(), std::filesystem::file_type::fifo);
}

TEST(AnalyticsServiceTest, EventsAreDispatchedThroughTheMainThreadQueueAndBoundedOnDisk) {
    MainThreadHelper::Reset();
    enginetest::TempFolder folder("analytics");
    const auto path = folder.Path() / "analytics" / "events.jsonl";
    AnalyticsService analytics;
    analytics.SetDataDirectory(folder.Path(), 1000);
    analytics.SetAttributionAuthorization(true);
    analytics.TrackCustomEvent("screen_open", 0.0f, {{"screen_id", "Shop"}});
    analytics.Flush();
    EXPECT_TRUE(enginetest::ReadFile(path).empty()) << "nothing is written before the queue is drained";
    NextFrame(analytics);
    EXPECT_NE(enginetest::ReadFile(path).find("\"screen_id\":\"Shop\""), std::string::npos);

    for (int i = 0; i < 100; ++i) analytics.TrackCustomEvent("tick", std::nullopt, {{"i", i}});
    NextFrame(analytics);
    EXPECT_LE(std::filesystem::file_size(path), 1100u);
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".1")) << "the older lines were rotated out";
    MainThreadHelper::Reset();
}

TEST(AnalyticsServiceTest, EventsStillQueuedWhenTheServiceGoesAreWrittenThen) {
    MainThreadHelper::Reset();
    enginetest::TempFolder folder("analytics");
    {
        AnalyticsService analytics;
        analytics.SetDataDirectory(folder.Path());
        analytics.SetAttributionAuthorization(true);
        analytics.TrackCustomEvent("app_quit", std::nullopt, nlohmann::json::object());
    }
    EXPECT_NE(enginetest::ReadFile(folder.Path() / "analytics" / "events.jsonl").find("app_quit"), std::string::npos);
    MainThreadHelper::Instance().Update();  // the queued dispatch finds nothing left to write
    MainThreadHelper::Reset();
}

}  // namespace parlor::analyticstest
