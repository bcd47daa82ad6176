#include "Services/AnalyticsService/AnalyticsService.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "engine/storage/TempFolder.h"

namespace parlor::analyticstest {

TEST(AnalyticsServiceTest, EveryEventIsOneJsonLineInTheDataDirectory) {
    enginetest::TempFolder folder("analytics");
    AnalyticsService analytics;
    analytics.TrackCustomEvent("dropped", std::nullopt, nlohmann::json::object());  // no data directory yet
    analytics.SetDataDirectory(folder.Path());
    analytics.TrackCustomEvent("screen_open", 0.0f, {{"screen_id", "Shop"}, {"event_id", "e1"}});
    analytics.TrackCustomEvent("app_launch_complete", std::nullopt, nlohmann::json());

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
    const Guid id = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    analytics.TrackEvent(SampleRecord(), id);
    analytics.TrackEvent(SampleRecord());

    std::istringstream lines(enginetest::ReadFile(folder.Path() / "analytics" / "events.jsonl"));
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], nlohmann::json::parse(R"({"name":"SampleRecord","event_id":"0f8fad5b-d9cb-469f-a165-70867728950e",
                                                   "record":{"level":3,"schema_version":1}})"));
    EXPECT_NE(events[1]["event_id"], events[0]["event_id"]);
    EXPECT_EQ(events[1]["event_id"].get<std::string>().size(), 36u);
}

// The journal carries the player's ids; a FIFO in its place is refused rather than waited on.
TEST(AnalyticsServiceTest, TheJournalIsTheOwnersOnlyAndNeverBlocks) {
    enginetest::TempFolder folder("analytics");
    const auto journal = folder.Path() / "analytics" / "events.jsonl";
    AnalyticsService analytics;
    analytics.SetDataDirectory(folder.Path());
    const mode_t previous = ::umask(0);
    analytics.TrackCustomEvent("first", std::nullopt, nlohmann::json::object());
    ::umask(previous);
    EXPECT_EQ(std::filesystem::status(journal).permissions(), std::filesystem::perms(0600));

    std::filesystem::remove(journal);
    ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
    analytics.TrackCustomEvent("second", std::nullopt, nlohmann::json::object());  // returns
    EXPECT_EQ(std::filesystem::status(journal).type(), std::filesystem::file_type::fifo);
}

}  // namespace parlor::analyticstest
