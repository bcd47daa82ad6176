#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/SatoriAnalytics.h"
#include "Services/Satori/SatoriEventQueue.h"
#include "Services/Satori/SatoriService.h"
#include "support/BootSceneFixture.h"

namespace parlor::analyticsprovideradaptersboottest {

std::string IdOf(const std::map<std::string, std::string>& metadata) {
    auto id = metadata.find("event_id");
    return id == metadata.end() ? "" : id->second;
}

class AnalyticsProviderAdaptersBootTest : public ::parlor::test::BootSceneTest {
protected:
    // The event ids of the typed records the journal kept, in order.
    std::vector<std::string> JournalledRecordIds() {
        Find<AnalyticsService>().Flush();
        std::ifstream journal(data.Root() / AnalyticsService::EventsFile);
        std::vector<std::string> ids;
        for (std::string line; std::getline(journal, line);) {
            const auto event = nlohmann::json::parse(line);
            if (event.contains("record") && event.at("event_id").is_string()) ids.push_back(event.at("event_id"));
        }
        return ids;
    }
    // What the live-ops back end received, then what still waits in the queue, by event id.
    std::vector<std::string> LiveOpsIds() {
        auto& satori = Find<SatoriService>();
        std::vector<std::string> ids;
        for (const auto& event : satori.LocalBackend().ReceivedEvents()) ids.push_back(IdOf(event.Metadata));
        for (const auto& entry : satori.GetSatoriAnalytics()->Queue().PeekBatch(1000))
            ids.push_back(entry.Event.Metadata ? IdOf(*entry.Event.Metadata) : "");
        return ids;
    }
};

TEST_F(AnalyticsProviderAdaptersBootTest, EveryTypedRecordOfTheBootReachesTheLiveOpsQueueInOrder) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(60);
    const auto journalled = JournalledRecordIds();
    ASSERT_FALSE(journalled.empty()) << "the boot reports typed records";
    EXPECT_EQ(LiveOpsIds(), journalled);
}

}  // namespace parlor::analyticsprovideradaptersboottest
