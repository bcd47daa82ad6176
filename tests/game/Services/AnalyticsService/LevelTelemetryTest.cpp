#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Schemas/GeneratedCode/GameElementDragged.h"
#include "Schemas/Interfaces/IGeneratedDataSchema.h"
#include "Services/AnalyticsService/IAnalyticsService.h"

namespace parlor {
namespace {

// The facade's own level telemetry over a sink that keeps the free-form events.
class Recorder final : public IAnalyticsService {
public:
    void TrackCustomEvent(const std::string& name, std::optional<float>, const nlohmann::json& fields) override {
        events.push_back({name, fields});
    }
    void TrackEvent(const IGeneratedDataSchema&, std::optional<Guid>) override {}
    void TrackProgressionEvent(ProgressionStatus, const std::string&, const std::string&, const std::string&, std::int32_t,
                               const nlohmann::json&) override {}
    void TrackAdImpression(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                           double) override {}
    std::vector<std::pair<std::string, nlohmann::json>> Clicks() const {
        std::vector<std::pair<std::string, nlohmann::json>> clicks;
        for (const auto& event : events)
            if (event.first == "level_item_click") clicks.push_back(event);
        return clicks;
    }
    std::vector<std::pair<std::string, nlohmann::json>> events;
};

// A tray game's taps count only while a level plays; the levels played count wins and losses,
// never an abandon.
TEST(LevelTelemetryTest, TrayTapsAreKeptWhileALevelPlaysAndTheSessionCountsPlayedLevels) {
    Recorder analytics;
    const closetsort::ClosetSortLevelData level;
    analytics.LevelTableSortItemClick({1, 2}, true, true);
    EXPECT_TRUE(analytics.Clicks().empty()) << "no level playing";

    analytics.LevelStart(MiniGameType::TableSort, level, ResourceCollection(), std::nullopt);
    EXPECT_TRUE(analytics.IsPlayingLevel());
    struct Case {
        bool table, isItem, isClickable, movable, playable;
    };
    const Case cases[] = {{true, true, true, true, true},   {true, true, false, true, false}, {true, false, true, false, false},
                          {false, true, true, true, true},  {false, true, false, true, false}, {false, false, true, false, false}};
    for (const Case& c : cases) {
        if (c.table)
            analytics.LevelTableSortItemClick({3, 4}, c.isItem, c.isClickable);
        else
            analytics.LevelTileSortItemClick({3, 4}, c.isClickable, c.isItem);
    }
    const auto clicks = analytics.Clicks();
    ASSERT_EQ(clicks.size(), std::size(cases));
    for (std::size_t i = 0; i < clicks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(clicks[i].second["position"], nlohmann::json::array({3, 4}));
        EXPECT_EQ(clicks[i].second["is_movable"], cases[i].movable);
        EXPECT_EQ(clicks[i].second["is_playable"], cases[i].playable);
    }

    analytics.LevelInteractionDone({5, 6});
    ASSERT_EQ(analytics.Clicks().size(), std::size(cases) + 1);
    EXPECT_EQ(analytics.Clicks().back().second,
              (nlohmann::json{{"position", {5, 6}}, {"is_movable", true}, {"is_playable", true}})) << "an interaction is a click";
    EXPECT_EQ(analytics.events[analytics.events.size() - 2].second, (nlohmann::json{{"from", {5, 6}}, {"to", {5, 6}}})) << "and a move";

    analytics.LevelComplete(std::nullopt);
    EXPECT_FALSE(analytics.IsPlayingLevel());
    analytics.LevelInteractionDone({5, 6});
    analytics.LevelTileSortItemClick({0, 0}, true, true);
    EXPECT_EQ(analytics.Clicks().size(), std::size(cases) + 1) << "after the level";
    analytics.LevelStart(MiniGameType::TileSort, level, ResourceCollection(), std::nullopt);
    analytics.LevelFail(std::nullopt);
    analytics.LevelStart(MiniGameType::TileSort, level, ResourceCollection(), std::nullopt);
    analytics.LevelAbandon(std::nullopt);
    EXPECT_EQ(analytics.SessionLevelsPlayed(), 2);

    analytics.ReportLevelVariantApplied("IconRemap", "1:2,2:1", Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e"), 3);
    ASSERT_TRUE(analytics.PendingLevelVariant().has_value());
    EXPECT_EQ(analytics.PendingLevelVariant()->MapPairs, "1:2,2:1");
    EXPECT_EQ(analytics.PendingLevelVariant()->AttemptNumber, 3);
}

// A reported variant goes out with the next start of its own level, once; a start of another
// level drops it.
TEST(LevelTelemetryTest, AVariantRidesOnTheNextStartOfItsLevelOnly) {
    Recorder analytics;
    const closetsort::ClosetSortLevelData level;
    const Guid other = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    ASSERT_NE(level.LevelGuid(), other);
    auto lastStart = [&analytics] {
        for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it)
            if (it->first == "level_start") return it->second;
        return nlohmann::json();
    };
    struct Case {
        const char* name;
        Guid reportedFor;
        bool carried;
    };
    for (const Case& c : {Case{"its own level", level.LevelGuid(), true}, Case{"another level", other, false}}) {
        SCOPED_TRACE(c.name);
        analytics.ReportLevelVariantApplied("IconSet", "Apple>Pear", c.reportedFor, 2);
        analytics.LevelStart(MiniGameType::TileSort, level, ResourceCollection(), std::nullopt);
        EXPECT_EQ(lastStart().contains("variant"), c.carried);
        if (c.carried) {
            EXPECT_EQ(lastStart()["variant_type"], "IconSet");
            EXPECT_EQ(lastStart()["variant"], "Apple>Pear");
            EXPECT_EQ(lastStart()["variant_attempt"], 2);
        }
        EXPECT_FALSE(analytics.PendingLevelVariant().has_value());
        analytics.LevelAbandon(std::nullopt);
        analytics.LevelStart(MiniGameType::TileSort, level, ResourceCollection(), std::nullopt);
        EXPECT_FALSE(lastStart().contains("variant")) << "once only";
        analytics.LevelAbandon(std::nullopt);
    }
}

// A drag's record: its start and end cells (absent off the board), the screen and the outcome.
TEST(LevelTelemetryTest, ADragRecordCarriesItsCellsAndOutcome) {
    EXPECT_EQ(static_cast<int>(GameElementDragged::Outcome::Completed), 0);
    EXPECT_EQ(static_cast<int>(GameElementDragged::Outcome::Rejected), 1);
    GameElementDragged drag;
    drag.TouchNumber = 7;
    drag.ScreenX = 10.5;
    drag.ScreenY = 20.25;
    drag.ScreenW = 1080;
    drag.ScreenH = 1920;
    drag.OutcomeValue = GameElementDragged::Outcome::Rejected;
    drag.LevelId = "0c7c0000-0000-4000-8000-000000000101";
    drag.Gameplay = MiniGameType::CaptureCat;
    drag.CellStartX = 1;
    drag.CellStartY = 2;
    drag.CellEndX = 4;
    drag.BoardState = "{}";
    const nlohmann::json json = nlohmann::json::parse(drag.ToJson());
    EXPECT_EQ(drag.GetName(), "GameElementDragged");
    EXPECT_EQ(json["touch_number"], 7);
    EXPECT_EQ(json["screen_x"], 10.5);
    EXPECT_EQ(json["screen_h"], 1920.0);
    // Enumerations are written as their wire strings, the mini-game in its own form.
    EXPECT_EQ(json["outcome"], "rejected");
    EXPECT_EQ(json["gameplay"], "capture_cat");
    EXPECT_EQ(json["cell_start_x"], 1);
    EXPECT_EQ(json["cell_start_y"], 2);
    EXPECT_EQ(json["cell_end_x"], 4);
    EXPECT_FALSE(json.contains("cell_end_y")) << "a cell off the board is left out";
    EXPECT_EQ(json["board_state"], "{}");
    EXPECT_EQ(json["level_id"], drag.LevelId);
}

}  // namespace
}  // namespace parlor
