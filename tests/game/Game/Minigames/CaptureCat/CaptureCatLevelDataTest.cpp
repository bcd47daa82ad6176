/*
 * Checks how a capture-cat level is read from JSON, written back, measured and refused. The
 * reading tests start from one small valid file, edit a copy and read it in one of two ways:
 * straight through ReadJson, or through the reader registered in the level type map, which throws
 * on bad content. The last test hands a level built in memory directly to the validator.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "CtcLevelFixture.h"
#include "Game/Core/GameLevelTypes.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelValidator.h"
#include "Services/JsonConfigService/LevelTypeMap.h"
#include "Utilities/Serialization/FieldJsonError.h"

namespace parlor::capturecat {
namespace {

using json = nlohmann::json;

json Cell(int x, int y) { return {{"x", x}, {"y", y}}; }

// The smallest file the registered reader accepts: floor at (0, 0) and (1, 0), and one block on
// the first cell. The second floor cell stays free so that tests can move or add things there.
// json::array is spelled out for one-element lists because a lone value in braces may be taken as
// the value itself and not as a list.
json MinimalFile() {
    return {{"uuid", "0c7c0000-0000-4000-8000-000000000001"},
            {"mini_game_type", "capture_cat"},
            {"floors", {{{"position", Cell(0, 0)}}, {{"position", Cell(1, 0)}}}},
            {"blocks", {{{"cells", json::array({Cell(0, 0)})}, {"color", 1}, {"capacity", 1}}}}};
}

// Goes straight to ReadJson, not to the registered reader used by the refusal test, so a test sees
// the plain field values.
CaptureCatLevelData Read(const json& file) {
    CaptureCatLevelData level;
    level.ReadJson(file);
    return level;
}

TEST(CaptureCatLevelDataTest, AbsentMembersReadAsDefaultsAndTheTimeLimitDecidesATimedLevel) {
    const CaptureCatLevelData level = Read(MinimalFile());
    EXPECT_EQ(level.Minigame(), MiniGameType::CaptureCat);
    EXPECT_EQ(level.TimeLimit, 0);
    EXPECT_FALSE(level.IsTimed());
    EXPECT_TRUE(level.Cats.empty());
    EXPECT_TRUE(level.CatBoxes.empty());
    ASSERT_EQ(level.Blocks.size(), 1u);
    EXPECT_FALSE(level.Blocks[0].Gimmicks.has_value()) << "no \"gimmicks\": none";
    EXPECT_EQ(level.Blocks[0].CombinedGroupId, 0);
    EXPECT_EQ(level.Blocks[0].State, CtcBlockState::Unselected);

    // The first element names its type because the loop deduces the list's element type from it;
    // the bare braces after it follow that type. A negative limit counts as untimed, just like 0.
    for (const auto& [limit, timed] : {std::pair{-5, false}, {0, false}, {90, true}}) {
        json file = MinimalFile();
        file["time_limit"] = limit;
        EXPECT_EQ(Read(file).IsTimed(), timed) << limit;
    }
}

TEST(CaptureCatLevelDataTest, BoxesCatsGimmicksAndGroupsReadAndWriteBack) {
    json file = MinimalFile();
    // The numbers are the enum values as stored: direction 3 reads as Left and color 3 as Blue.
    // The two cats differ in color so that a reversed queue would show.
    file["cat_boxes"] = {{{"position", Cell(2, 0)}, {"direction", 3}, {"state", 1}, {"cats", {{{"color", 3}}, {{"color", 1}}}}}};
    file["cats"] = {{{"position", Cell(1, 0)}, {"color", 1}}};
    file["blocks"].push_back({{"cells", json::array({Cell(1, 0)})}, {"color", 3}, {"capacity", 2}, {"combined_group_id", 4},
                              {"gimmicks", {{{"Type", 0}, {"ORIENTATION", 1}}}}});
    const CaptureCatLevelData level = Read(file);
    ASSERT_EQ(level.CatBoxes.size(), 1u);
    EXPECT_EQ(level.CatBoxes[0].Direction, CtcDirection::Left);
    ASSERT_EQ(level.CatBoxes[0].Cats.size(), 2u);
    EXPECT_EQ(level.CatBoxes[0].Cats[0].Color, CtcColor::Blue) << "front of the queue first";
    ASSERT_TRUE(level.Blocks[1].Gimmicks.has_value());
    EXPECT_EQ((*level.Blocks[1].Gimmicks)[0].Orientation, CtcOrientation::Horizontal) << "gimmick keys match without regard to case";
    EXPECT_EQ(level.Blocks[1].CombinedGroupId, 4);

    // Writing normalises the file: the oddly cased gimmick key comes back in lower case, and
    // default values lose their keys. The second read must therefore give equal data even though
    // the JSON text differs.
    json written;
    level.WriteJson(written);
    EXPECT_FALSE(written["blocks"][0].contains("combined_group_id")) << "group 0 is written without the key";
    EXPECT_FALSE(written["blocks"][0].contains("gimmicks"));
    EXPECT_EQ(written["blocks"][1]["combined_group_id"], 4);
    EXPECT_EQ(written["blocks"][1]["gimmicks"][0]["orientation"], 1);
    const CaptureCatLevelData again = Read(written);
    EXPECT_EQ(again.Blocks, level.Blocks);
    EXPECT_EQ(again.CatBoxes, level.CatBoxes);
    EXPECT_EQ(again.Cats, level.Cats);
    EXPECT_EQ(again.LevelGuid(), level.LevelGuid());
}

TEST(CaptureCatLevelDataTest, HeightSpansFloorsAndBoxesOnlyWhenThereIsAFloor) {
    CaptureCatLevelData level;
    level.CatBoxes.push_back(CtcCatBox{{0, 7}, CtcDirection::Down, {}, CtcCatBoxState::Idle});
    EXPECT_EQ(level.Height(), 0) << "no floors, whatever the boxes";
    // Floors fill rows 2 to 5 and the box sits in row 7, so the span is 7 - 2 + 1 = 6. The floors
    // alone would give 4, and counting from row 0 would give 8.
    for (int y = 2; y <= 5; ++y) level.Floors.push_back({{1, y}});
    EXPECT_EQ(level.Height(), 6);
}

TEST(CaptureCatLevelDataTest, TheLevelReaderRefusesAFileThatWouldBreakTheGame) {
    LevelTypeMap map;
    GameLevelTypes::RegisterAll(map);
    const LevelTypeMap::Entry* entry = map.Find(MiniGameType::CaptureCat);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Read);
    // The unedited file must pass first; only then can each refusal below be put down to its own
    // edit. The cast shows that the map entry builds this game's level type.
    EXPECT_NE(std::dynamic_pointer_cast<CaptureCatLevelData>(entry->Read(MinimalFile())), nullptr);

    // One broken file: the edit is applied to a fresh minimal file, and the reason is a part of
    // the expected message. The lambdas capture nothing, which lets them convert to plain function
    // pointers.
    struct Case {
        const char* name;
        void (*edit)(json&);
        const char* reason;
    };
    const Case cases[] = {
        {"no floor", [](json& f) { f["floors"] = json::array(); }, "The level has no floor cells."},
        {"no \"floors\"", [](json& f) { f.erase("floors"); }, "floors: required list missing"},
        {"no block \"cells\"", [](json& f) { f["blocks"][0].erase("cells"); }, "blocks[0].cells: required list missing"},
        {"no box \"cats\"", [](json& f) { f["cat_boxes"] = {{{"position", Cell(5, 5)}}}; }, "cat_boxes[0].cats: required list missing"},
        {"empty cells", [](json& f) { f["blocks"][0]["cells"] = json::array(); }, "Block 0 has no cells."},
        {"capacity 0", [](json& f) { f["blocks"][0]["capacity"] = 0; }, "Block 0 has capacity 0; a block takes at least 1 cat."},
        {"off the floor", [](json& f) { f["blocks"][0]["cells"].push_back(Cell(0, 1)); }, "Block 0 has cell (0, 1) off the floor."},
        {"on a cat box",
         [](json& f) {
             f["cat_boxes"] = {{{"position", Cell(1, 0)}, {"cats", json::array()}}};
             // The block moves onto (1, 0), which is still a floor cell, so the box is the only
             // thing wrong there. The box carries an empty cats list because a missing one would
             // be refused for that instead.
             f["blocks"][0]["cells"] = json::array({Cell(1, 0)});
         },
         "Block 0 has cell (1, 0) on a cat box."},
        {"on another block", [](json& f) { f["blocks"].push_back({{"cells", json::array({Cell(0, 0)})}, {"capacity", 1}}); }, "Block 1 has cell (0, 0) on block 0."},
    };
    for (const Case& c : cases) {
        json file = MinimalFile();
        c.edit(file);
        // A read that returns is a failure. The reason is searched for within the message, so text
        // around it does not matter, while an exception of another type would escape and fail the
        // test.
        try {
            entry->Read(file);
            ADD_FAILURE() << c.name << ": read";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(CaptureCatLevelDataTest, TheCombinedGroupRulesAreNoRefusal) {
    CaptureCatLevelData level = test::DrawLevel({"...."});
    // Group 3 has a single member, and an empty result from Validate means no complaint about it.
    level.Blocks = {test::Block({{0, 0}}, CtcColor::Red, 1, 3), test::Block({{3, 0}}, CtcColor::Red, 1, 5), test::Block({{2, 0}}, CtcColor::Blue, 1, 5)};
    EXPECT_TRUE(CaptureCatLevelValidator::Validate(level).empty()) << "a one-member and a split group are only logged at set-up";
}

}  // namespace
}  // namespace parlor::capturecat
