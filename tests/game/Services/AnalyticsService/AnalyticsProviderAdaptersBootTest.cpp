#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/GameAnalyticsService/GameAnalyticsService.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/SatoriAnalytics.h"
#include "Services/Satori/SatoriEventQueue.h"
#include "Services/Satori/SatoriService.h"
#include "engine/storage/SqliteQueue.h"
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
    // The names of the custom events the journal kept, in order.
    std::vector<std::string> JournalledCustomNames() {
        Find<AnalyticsService>().Flush();
        std::ifstream journal(data.Root() / AnalyticsService::EventsFile);
        std::vector<std::string> names;
        for (std::string line; std::getline(journal, line);) {
            const auto event = nlohmann::json::parse(line);
            if (!event.contains("record") && event.contains("value") && event.contains("fields")) names.push_back(event.at("name"));
        }
        return names;
    }
    // The design events the game-analytics back end received, by name.
    std::vector<std::string> DesignNames() {
        auto& gameAnalytics = Find<GameAnalyticsService>();
        gameAnalytics.Drain();
        std::vector<std::string> names;
        for (const auto& row : gameAnalytics.Received())
            if (row.Name == GameAnalyticsSdk::DesignKind) names.push_back(nlohmann::json::parse(row.Value).at("event_id"));
        return names;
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

TEST_F(AnalyticsProviderAdaptersBootTest, EveryCustomEventAndTypedRecordOfTheBootReachesItsProviderQueueInOrder) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(60);
    const auto journalled = JournalledRecordIds();
    ASSERT_FALSE(journalled.empty()) << "the boot reports typed records";
    EXPECT_EQ(LiveOpsIds(), journalled);
    const auto custom = JournalledCustomNames();
    ASSERT_FALSE(custom.empty()) << "the boot reports custom events";
    EXPECT_EQ(DesignNames(), custom);
    // The game-analytics events are kept beside the live-ops queue.
    const auto snapshot = engine::SqliteQueue::Read(data.Root() / SatoriService::QueueFileName);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->Rows.at(GameAnalyticsService::ReceivedTable).size(), Find<GameAnalyticsService>().Received().size());
}

}  // namespace parlor::analyticsprovideradaptersboottest
