#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/GameAnalyticsService/GameAnalyticsService.h"
#include "Services/Satori/SatoriService.h"
#include "engine/storage/SqliteQueue.h"
#include "support/BootSceneFixture.h"

namespace parlor::analyticsprovideradaptersboottest {

class AnalyticsProviderAdaptersBootTest : public ::parlor::test::BootSceneTest {
protected:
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
};

TEST_F(AnalyticsProviderAdaptersBootTest, EveryCustomEventOfTheBootReachesTheGameAnalyticsBackEndInOrder) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(60);
    const auto custom = JournalledCustomNames();
    ASSERT_FALSE(custom.empty()) << "the boot reports custom events";
    EXPECT_EQ(DesignNames(), custom);
    // The game-analytics events are kept beside the live-ops queue.
    const auto snapshot = engine::SqliteQueue::Read(data.Root() / SatoriService::QueueFileName);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->Rows.at(GameAnalyticsService::ReceivedTable).size(), Find<GameAnalyticsService>().Received().size());
}

}  // namespace parlor::analyticsprovideradaptersboottest
