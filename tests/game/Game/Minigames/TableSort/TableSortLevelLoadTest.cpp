/*
 * Covers a level file's way from JSON to a board that may be played. The first tests read and
 * write the level record directly and ask the validator for its reasons. The later ones write
 * whole files to a temporary asset folder and load them through the level service, which returns
 * no level and logs the reason when a file breaks a rule. Small helpers build the JSON cells, so
 * that each case shows little more than the part it gets wrong.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Game/Core/GameLevelTypes.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelValidator.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortTutorialPopUpItemConfig.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Utilities/Serialization/FieldJson.h"
#include "Utilities/StreamingAssetsFileUtil.h"
#include "support/GlobalContextFixture.h"
#include "support/TempAssetFolder.h"

namespace parlor::tablesort {
namespace {

using nlohmann::json;

// The colour and the type are JSON values, not integers, so a test can give them as a number or as
// a name. Type 0, the default, is an open muffin.
json Muffin(int x, int y, json color, json type = 0) { return {{"x", x}, {"y", y}, {"type", type}, {"item_data", {{"id", 0}, {"color", color}}}}; }

// A list, not a braced json: one braced element is an array to g++ and a copy to clang.
json Dispenser(int x, int y, int tx, int ty, std::vector<json> items) {
    // The spawner's x and y are the board position of the cell it fills, not a step from the
    // dispenser, so a test can name a target that is out of reach. The items are moved into the
    // array, as the parameter is already a copy.
    return {{"x", x}, {"y", y}, {"type", 2}, {"spawner_data", {{"x", tx}, {"y", ty}, {"items", json(std::move(items))}}}};
}

// A muffin waiting in a dispenser has a type and a record but no position, since it gets its cell
// when it is spawned.
json Queued(int color) { return {{"type", 0}, {"item_data", {{"id", 0}, {"color", color}}}}; }

// Reads one file that mixes names and numbers, writes it back, and reads the result once more.
TEST(TableSortLevelDataTest, ReadsEnumerationsByNumberOrNameAndWritesNumbersWithoutAbsentRecords) {
    // The first cell gives its type and colour by name and the second by number, and the dispenser
    // has names down to the item in its queue. The last cell has no record, which is allowed for
    // an empty one.
    const json file{{"uuid", "c7a00000-0000-4000-8000-000000000001"},
                    {"mini_game_type", "table_sort"},
                    {"w", 2},
                    {"h", 3},
                    {"frame_id", 4},
                    {"cells",
                     {Muffin(0, 0, "Blue", "HiddenItem"), Muffin(1, 0, 7),
                      {{"x", 0}, {"y", 1}, {"type", "Spawner"}, {"spawner_data", {{"x", 0}, {"y", 2}, {"items", {{{"type", "Item"}, {"item_data", {{"id", "Cupcake"}, {"color", "Red"}}}}}}}}},
                      {{"x", 0}, {"y", 2}, {"type", "Empty"}}}}};
    TableSortLevelData level;
    level.ReadJson(file);
    EXPECT_EQ(level.Minigame(), MiniGameType::TableSort);
    EXPECT_EQ(level.Width, 2);
    EXPECT_EQ(level.Height, 3);
    EXPECT_EQ(level.FrameId, 4);
    ASSERT_EQ(level.Cells.size(), 4u);
    EXPECT_EQ(level.Cells[0].Type, BoardElementType::HiddenItem);
    EXPECT_EQ(level.Cells[0].ItemData, (ItemDataDto{ItemType::Cupcake, ItemColor::Blue}));
    EXPECT_EQ(level.Cells[1].ItemData->Color, ItemColor::Yellow);
    ASSERT_TRUE(level.Cells[2].SpawnerData.has_value());
    EXPECT_EQ(level.Cells[2].SpawnerData->Target(), (Vector2Int{0, 2}));
    EXPECT_EQ(level.Cells[2].SpawnerData->Items->at(0).ItemData->Color, ItemColor::Red);
    EXPECT_FALSE(level.Cells[3].ItemData.has_value());
    // The validator returns its list of reasons, so an empty list means that the board may be
    // played.
    EXPECT_TRUE(TableSortLevelValidator::Validate(level).empty());

    json written;
    level.WriteJson(written);
    // The cell was read by the name "HiddenItem" and its colour as "Blue"; both come out as the
    // number 3 of their own enumerations.
    EXPECT_EQ(written["cells"][0]["type"], 3);
    EXPECT_EQ(written["cells"][0]["item_data"], (json{{"id", 0}, {"color", 3}}));
    EXPECT_EQ(written["cells"][3], (json{{"x", 0}, {"y", 2}, {"type", 4}})) << "no null records";
    TableSortLevelData reread;
    reread.ReadJson(written);
    // Reading the numbers back has to give the same cells as reading the names did, so nothing is
    // lost between the two forms.
    EXPECT_EQ(reread.Cells, level.Cells);

    TableSortLevelData unknown;
    // An unknown name cannot be turned into a value and fails while reading. An unknown number
    // gets through the reader and is left to the validator, as the refused files with type 99 and
    // colour 42 show.
    EXPECT_THROW(unknown.ReadJson(json{{"cells", {{{"type", "Wall"}}}}}), FieldJsonError);

    // A board without a column, or too large for the path finder's buffers, is refused whole.
    for (const auto& [w, h] : {std::pair{0, 2}, std::pair{2, -1}, std::pair{65, 2}, std::pair{2, 100000}}) {
        // The board has no cells either, which on its own would be refused as solved from the
        // start. The expected list holds the size alone, so the validator stops there and does not
        // go on to the cells.
        TableSortLevelData board;
        board.Width = w;
        board.Height = h;
        EXPECT_EQ(TableSortLevelValidator::Validate(board),
                  std::vector<std::string>{fmt::format("The board is {} by {}; it takes 1 to 64 columns and rows.", w, h)});
    }
}

TEST(TableSortLevelDataTest, ThePopUpsOfBoxesAndDispensersAreShipped) {
    // Looks up both pop-ups by their type among the shipped configurations and requires a text in
    // each, as an empty bubble would explain nothing.
    const auto configs = TableSortTutorialPopUpItemConfig::Shipped();
    ASSERT_EQ(configs.size(), 2u);
    for (const char* type : {"HiddenBoxPopUp", "SpawnerPopUp"}) {
        const auto config = TutorialPopUpItemConfigScriptable::Find(configs, type);
        ASSERT_NE(config, nullptr) << type;
        EXPECT_FALSE(config->BubbleDescription.empty()) << type;
    }
}

// Its last group is 100, while the refused files are numbered from 1 to 12, so the playable file
// does not share a name with any of them.
constexpr const char* PlayableId = "c7a00000-0000-4000-8000-000000000100";

// Level files read through the game's level service with the game's level classes.
class TableSortLevelLoadTest : public test::GlobalContextTest {
protected:
    // One broken file: a name for the trace, the cells to write, and the reason that must appear
    // in the log.
    struct Refused {
        const char* name;
        json cells;
        const char* reason;
    };

    // Prepares the files and services before the fixture boots. The table of refused files and the
    // temporary folder are declared further down, but as members they are initialised before this
    // body runs, so they can be used here.
    TableSortLevelLoadTest() {
        AddService<CrashlyticsService>();
        service = &AddService<JsonConfigService>();
        // The service has to know which class reads which kind of minigame before it is asked for
        // a level.
        GameLevelTypes::RegisterAll(service->LevelTypes());
        // The smallest sensible board: one muffin, and a dispenser at (1, 0) that fills the empty
        // cell (1, 1) with two more of the same colour. That makes one full set of three from
        // three cells.
        Write(PlayableId, {Muffin(0, 0, 1), Dispenser(1, 0, 1, 1, {Queued(1), Queued(1)}), {{"x", 1}, {"y", 1}, {"type", 4}}});
        for (std::size_t i = 0; i < std::size(refused); ++i) Write(IdOf(i).c_str(), refused[i].cells);
        // Points the asset lookup at the temporary folder, where the level files have just been
        // written.
        StreamingAssetsFileUtil::Initialize(files.Root() / "StreamingAssets");
        Boot();
    }
    // Turns an index into a valid GUID whose last group is the index plus one, padded to twelve
    // digits: index 0 ends in 000000000001. The constructor and the test both use it, so a row
    // finds its own file.
    static std::string IdOf(std::size_t i) { return fmt::format("c7a00000-0000-4000-8000-{:012d}", i + 1); }
    // The id appears in the file name and in the content, so both are made from the same argument.
    // The board is fixed at 2 by 2, which the case with a cell at (2, 0) relies on.
    void Write(const char* id, json cells) {
        files.Write(std::string("StreamingAssets/Configs/TableSort/TableSort_") + id + ".json",
                    json{{"uuid", id}, {"mini_game_type", "table_sort"}, {"w", 2}, {"h", 2}, {"cells", std::move(cells)}}.dump());
    }

    // The reasons are the texts expected in the log, so a change of wording in the validator has
    // to be made here too. Queued muffins are counted from 0: "muffin 1" is the second one, the
    // first being complete. A list of one ready-made cell is written with json::array, because
    // plain braces around a single json value are not read alike by compilers.
    const Refused refused[12] = {
        {"a muffin without its record", {{{"x", 0}, {"y", 0}, {"type", 0}}}, "The cell (0, 0) of type Item has no \"item_data\"."},
        {"a box without its record", {{{"x", 1}, {"y", 0}, {"type", 3}}}, "The cell (1, 0) of type HiddenItem has no \"item_data\"."},
        {"a dispenser without its record", {{{"x", 0}, {"y", 0}, {"type", 2}}}, "The cell (0, 0) of type Spawner has no \"spawner_data\"."},
        {"a dispenser without its queue", {{{"x", 0}, {"y", 0}, {"type", 2}, {"spawner_data", {{"x", 0}, {"y", 1}}}}},
         "The dispenser at (0, 0) has no \"items\"."},
        {"a queued muffin without its record", json::array({Dispenser(0, 0, 1, 0, {Queued(1), {{"type", 0}}})}),
         "The muffin 1 of the dispenser at (0, 0) has no \"item_data\"."},
        {"a diagonal target", json::array({Dispenser(0, 0, 1, 1, {Queued(1)})}),
         "The dispenser at (0, 0) fills (1, 1), which is not one of its four neighbours."},
        {"a target on itself", json::array({Dispenser(1, 1, 1, 1, {Queued(1)})}),
         "The dispenser at (1, 1) fills (1, 1), which is not one of its four neighbours."},
        {"an unknown cell type", {{{"x", 0}, {"y", 1}, {"type", 99}}}, "Unknown BoardElementType: 99 (cell (0, 1))."},
        {"an unknown colour", json::array({Muffin(0, 0, 42)}), "Unknown ItemColor: 42 (cell (0, 0))."},
        {"a cell off the board", json::array({Muffin(2, 0, 1)}), "The cell (2, 0) lies outside the 2 by 2 board."},
        // Won before the first tap: the level would pay its rewards for nothing.
        {"no cells", json::array(), "The board starts solved."},
        {"walls only", {{{"x", 0}, {"y", 0}, {"type", 1}}, {{"x", 1}, {"y", 1}, {"type", 1}}}, "The board starts solved."},
    };
    test::TempAssetFolder files{"table-sort-levels"};
    JsonConfigService* service = nullptr;
};

// The good file comes first and proves that the folder, the service and the level classes work
// together; without it, the null results below could have another cause.
TEST_F(TableSortLevelLoadTest, ReadsAPlayableFileAndRefusesOneThatBreaksTheFormatWithItsReason) {
    const auto level = std::dynamic_pointer_cast<TableSortLevelData>(service->GetLevelData(Guid::Parse(PlayableId), MiniGameType::TableSort));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Cells.size(), 3u);

    for (std::size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(refused[i].name);
        // Cleared for each file, so that the single error counted below belongs to this file and
        // not to an earlier one.
        console.Clear();
        EXPECT_EQ(service->GetLevelData(Guid::Parse(IdOf(i)), MiniGameType::TableSort), nullptr);
        ASSERT_EQ(console.Count(engine::LogType::Error), 1u);
        for (const auto& line : console.Lines()) {
            // Messages of other types may stand beside the error and are passed over.
            if (line.type != engine::LogType::Error) continue;
            EXPECT_NE(line.text.find(std::string("The level cannot be played: ") + refused[i].reason), std::string::npos) << line.text;
        }
    }
}

}  // namespace
}  // namespace parlor::tablesort
