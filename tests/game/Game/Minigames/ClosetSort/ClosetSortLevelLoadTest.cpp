/*
 * Checks how closet-sort levels get from JSON files and level assets into level data, and how
 * files with unplayable boards are turned away. The first tests work on the data types alone. The
 * fixture writes level files to a temporary folder, boots the config service over it and asks for
 * levels by id; a refused level comes back as null, with the reason in an error line on the
 * console.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClosetSortBoardText.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelReader.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelScriptable.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelsScriptable.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Utilities/Serialization/FieldJson.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "support/GlobalContextFixture.h"
#include "support/RefusedLevelFiles.h"
#include "support/TempAssetFolder.h"

namespace parlor::closetsort {
namespace {

using nlohmann::json;
using boardtext::Shelf;

constexpr const char* Playable = "c1000000-0000-4000-8000-000000000001";
constexpr const char* Overlapping = "c1000000-0000-4000-8000-000000000002";

// The JSON form of one cell: type 0 is empty, 1 an item and 2 a box. Ids start at 0, so Cell(1, 3)
// reads as '4' in board text.
json Cell(int type, int id) { return {{"type", type}, {"item_data", {{"id", id}}}}; }

// Type and item names are accepted when reading, but writing turns them into numbers, so the file
// does not come back word for word. The data does: reading the written form gives equal shelves.
TEST(ClosetSortLevelDataTest, ReadsShelvesByNumberOrNameAndWritesNumbers) {
    const json file{{"uuid", Playable},
                    {"shelves",
                     {{{"x", 1}, {"y", 2}, {"type", 0}, {"items", {Cell(1, 3), Cell(0, 0), Cell(2, 7)}}},
                      {{"x", 0}, {"y", 0}, {"type", "Locked"}, {"items", {{{"type", "HiddenItem"}, {"item_data", {{"id", "Item2"}}}}}}}}}};
    ClosetSortLevelData level;
    level.ReadJson(file);
    EXPECT_EQ(level.Minigame(), MiniGameType::ClosetSort);
    // The cells (1, 3), (0, 0) and (2, 7) become "4.h"; the named HiddenItem with Item2 becomes
    // 'b', id 1.
    EXPECT_EQ(level.Shelves, (std::vector<ShelfDto>{Shelf(1, 2, "4.h"), Shelf(0, 0, "b", ShelfType::Locked)}));
    EXPECT_EQ(level.Shelves[0].Position(), (Vector2Int{1, 2}));

    json written;
    level.WriteJson(written);
    EXPECT_EQ(written["shelves"][1]["type"], 2);
    EXPECT_EQ(written["shelves"][1]["items"][0], Cell(2, 1));
    EXPECT_EQ(written["shelves"][0]["items"][1], Cell(0, 0)) << "an empty cell keeps item id 0";
    ClosetSortLevelData reread;
    reread.ReadJson(written);
    EXPECT_EQ(reread.Shelves, level.Shelves);

    ClosetSortLevelData unknown;
    // An unknown name is an error, not a silent fall back to a normal shelf.
    EXPECT_THROW(unknown.ReadJson(json{{"shelves", {{{"type", "Glass"}}}}}), FieldJsonError);
}

TEST(ClosetSortLevelDataTest, TheLevelAssetMakesARecordUnderAFreshId) {
    const std::vector<ShelfDto> shelves{Shelf(0, 0, "12"), Shelf(0, 1, "a..")};
    ClosetSortLevelsScriptable catalogue({std::make_shared<ClosetSortLevelScriptable>("level-1", "physical-1", shelves)});
    EXPECT_EQ(catalogue.GameType(), MiniGameType::ClosetSort);
    std::shared_ptr<IMiniGameLevelData> first;
    std::shared_ptr<IMiniGameLevelData> second;
    ASSERT_TRUE(catalogue.TryGetLevel("level-1", first));
    ASSERT_TRUE(catalogue.TryGetLevel("level-1", second));
    const auto* record = dynamic_cast<const ClosetSortLevelData*>(first.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Shelves, shelves);
    // Each request makes a new record with its own id, so two plays of one asset can be told
    // apart, and the id cannot be used to find the asset again.
    EXPECT_NE(first->LevelGuid(), second->LevelGuid());
}

class ClosetSortLevelLoadTest : public test::GlobalContextTest {
protected:
    // The order matters: the reader is registered with the config service, the files are written,
    // and the streaming folder is pointed at them, all before Boot. The temporary folder is a
    // member with an initializer, so it already exists when this body runs.
    ClosetSortLevelLoadTest() {
        AddService<CrashlyticsService>();
        service = &AddService<JsonConfigService>();
        ClosetSortLevelReader::Register(service->LevelTypes());
        Write(Playable, {{{"x", 0}, {"y", 0}, {"type", 0}, {"items", {Cell(1, 0), Cell(1, 0), Cell(0, 0), Cell(1, 0)}}}});
        // Shelf 0 has two cells and covers columns 0 and 1, so shelf 1 at column 1 lies on top of
        // its second cell.
        Write(Overlapping, {{{"x", 0}, {"y", 0}, {"type", 0}, {"items", {Cell(1, 0), Cell(1, 0)}}},
                            {{"x", 1}, {"y", 0}, {"type", 0}, {"items", {Cell(1, 0)}}}});
        refusedIds = test::WriteRefusedLevels(files, "ClosetSort", "closet_sort_levels", test::ClosetSortRefusedFiles);
        StreamingAssetsFileUtil::Initialize(files.Root() / "StreamingAssets");
        Boot();
    }
    void Write(const char* id, json shelves) {
        // The id appears both in the file name and in the content, and both come from the same
        // argument so they cannot differ.
        files.Write(std::string("StreamingAssets/Configs/ClosetSort/ClosetSort_") + id + ".json",
                    json{{"uuid", id}, {"shelves", std::move(shelves)}}.dump());
    }

    test::TempAssetFolder files{"closet-sort-levels"};
    JsonConfigService* service = nullptr;
    // Those of test::ClosetSortRefusedFiles, in order.
    std::vector<Guid> refusedIds;
};

TEST_F(ClosetSortLevelLoadTest, ReadsLevelFilesAndRefusesBoardsThatCannotBeSetUp) {
    const auto level = std::dynamic_pointer_cast<ClosetSortLevelData>(service->GetLevelData(Guid::Parse(Playable), MiniGameType::ClosetSort));
    ASSERT_NE(level, nullptr);
    // Three 1s on one shelf do not make the level unplayable, because the gap keeps them from
    // being a run.
    EXPECT_EQ(level->Shelves, (std::vector<ShelfDto>{Shelf(0, 0, "11.1")}));

    EXPECT_EQ(service->GetLevelData(Guid::Parse(Overlapping), MiniGameType::ClosetSort), nullptr);
    // The id and the reason must stand in the same error line. Other lines may be logged too, so
    // the loop collects a match instead of expecting a fixed position.
    bool refused = false;
    for (const auto& line : console.Lines())
        refused = refused || (line.type == engine::LogType::Error &&
                              line.text.find(std::string("Failed to deserialize level ") + Overlapping) != std::string::npos &&
                              line.text.find("Shelf 1 covers grid cell (1, 0), which another shelf covers") != std::string::npos);
    EXPECT_TRUE(refused);
}

// Each at once, without a freeze or an overflow on the way.
TEST_F(ClosetSortLevelLoadTest, RefusesEveryLevelFileThatCannotBeWonWithItsReason) {
    // The ids were stored in the order of the table, so one index finds both the file's id and its
    // expected reason.
    for (std::size_t i = 0; i < refusedIds.size(); ++i) {
        const test::RefusedLevelFile& refused = test::ClosetSortRefusedFiles[i];
        SCOPED_TRACE(refused.name);
        // Clearing first means that the single error counted below belongs to this file and not to
        // an earlier one.
        console.Clear();
        EXPECT_EQ(service->GetLevelData(refusedIds[i], MiniGameType::ClosetSort), nullptr);
        ASSERT_EQ(console.Count(engine::LogType::Error), 1u);
        for (const auto& line : console.Lines()) {
            if (line.type != engine::LogType::Error) continue;
            // The text on both sides of the reason is part of the search, so a longer reason that
            // merely contains the expected words does not pass.
            EXPECT_NE(line.text.find(std::string(": The level cannot be played: ") + refused.reason + " (file "), std::string::npos)
                << line.text;
        }
    }
}

}  // namespace
}  // namespace parlor::closetsort
