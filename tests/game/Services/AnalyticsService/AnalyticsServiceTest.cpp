#include "Services/AnalyticsService/AnalyticsService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

}  // namespace parlor::analyticstest
