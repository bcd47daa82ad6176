/*
 * Checks how an arrows-away level file becomes ARALevelData and which files are turned away. File
 * puts a test's own keys over a common header, and Read passes the result through the reader
 * registered for the minigame, which throws std::invalid_argument for a level the grid could not
 * hold. Cells are stored as x + y * width, so most of the expected values follow from the width of
 * the level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Core/GameLevelTypes.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Minigames/ArrowsAway/Models/ARAArrowModel.h"
#include "Services/JsonConfigService/LevelTypeMap.h"

namespace parlor::arrowsaway {
namespace {

using nlohmann::json;

// The level reader the running game uses.
std::shared_ptr<IMiniGameLevelData> Read(const json& file) {
    LevelTypeMap map;
    GameLevelTypes::RegisterAll(map);
    return map.Find(MiniGameType::ArrowsAway)->Read(file);
}

// The header keys every test file shares, with `own` laid over them; a key in both takes the value
// from `own`.
json File(json own) {
    json file = {{"level_name", "Test"}, {"mini_game_type", "arrows_away"}, {"uuid", "a7a00000-0000-4000-8000-0000000000f1"}};
    // File({}) passes a null json, not an empty object, and update would throw on it.
    if (own.is_object()) file.update(own);
    return file;
}

TEST(ARALevelDataTest, AbsentKeysReadZeroOrEmptyAndTheSecondCellGivesTheDirection) {
    // Filled through ReadJson directly, because Read refuses a 0 x 3 grid as the first refused
    // case shows, while ReadJson itself accepts absent sizes.
    ARALevelData empty;
    empty.ReadJson(File({}));
    EXPECT_EQ(empty.XSize, 0);
    EXPECT_EQ(empty.YSize, 0);
    EXPECT_TRUE(empty.Arrows.empty());
    EXPECT_EQ(empty.TimeLimit, 0);

    // With w = 4, index 5 is 1 + 1 * 4, so cell (1, 1), and index 7 is 3 + 1 * 4, so cell (3, 1).
    auto level = std::dynamic_pointer_cast<ARALevelData>(
        Read(File({{"w", 4}, {"h", 3}, {"time_limit", 30}, {"arrows", {{{"indices", {5, 6}}}, {{"indices", {3, 7}}}}}})));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Minigame(), MiniGameType::ArrowsAway);
    EXPECT_EQ(level->TimeLimit, 30);
    ASSERT_EQ(level->Arrows.size(), 2u);
    // Cells (1, 1) then (2, 1): the second cell at x + 1 points the arrow left.
    const ARAArrowModel left(0, level->Arrows[0].Indices, level->XSize);
    EXPECT_EQ(left.Position, (Vector2Int{1, 1}));
    // The head points away from the second cell: (1, 1) minus (2, 1) is (-1, 0). By the same rule
    // the next arrow gets (0, -1), so y grows upwards.
    EXPECT_EQ(left.Direction, (Vector2Int{-1, 0}));
    // (3, 0) then (3, 1): the second cell at y + 1 points it down.
    const ARAArrowModel down(1, level->Arrows[1].Indices, level->XSize);
    EXPECT_EQ(down.Direction, (Vector2Int{0, -1}));

    json written = json::object();
    level->WriteJson(written);
    EXPECT_EQ(written.at("w"), 4);
    EXPECT_EQ(written.at("arrows")[1].at("indices"), json({3, 7}));
}

TEST(ARALevelDataTest, AFileThatWouldBreakTheGridIsRefusedWithItsReason) {
    struct Case {
        const char* name;
        json own;
        const char* reason;
    };
    // Indices on a 3 x 3 grid run from 0 to 8, so 9 is the first one outside. Cells 2 and 3 are
    // consecutive numbers but lie at (2, 0) and (0, 1), which is why a step has to be judged by
    // its coordinates and not by the difference of the indices.
    const Case cases[] = {
        {"no width", {{"h", 3}, {"arrows", json::array()}}, "The grid is 0 x 3; both sides must be at least 1."},
        {"negative height", {{"w", 2}, {"h", -1}}, "The grid is 2 x -1; both sides must be at least 1."},
        {"a one-cell arrow", {{"w", 3}, {"h", 3}, {"arrows", {{{"indices", {4}}}}}}, "Arrow 0 has 1 cells; an arrow has at least 2."},
        {"a cell off the grid", {{"w", 3}, {"h", 3}, {"arrows", {{{"indices", {8, 9}}}}}}, "Arrow 0 has cell 9 outside the 3 x 3 grid."},
        {"a negative cell", {{"w", 3}, {"h", 3}, {"arrows", {{{"indices", {-1, 0}}}}}}, "Arrow 0 has cell -1 outside the 3 x 3 grid."},
        {"a diagonal step", {{"w", 3}, {"h", 3}, {"arrows", {{{"indices", {0, 4}}}}}},
         "Arrow 0 goes from cell 0 to cell 4, which are not edge neighbours."},
        {"a step that wraps a row", {{"w", 3}, {"h", 3}, {"arrows", {{{"indices", {2, 3}}}}}},
         "Arrow 0 goes from cell 2 to cell 3, which are not edge neighbours."},
        {"a cell in two arrows", {{"w", 3}, {"h", 3}, {"arrows", {{{"indices", {0, 1}}}, {{"indices", {1, 2}}}}}},
         "Arrow 1 has cell 1, which is on arrow 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Read(File(c.own));
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "read";
        } catch (const std::invalid_argument& error) {
            // The reason may stand inside a longer message, so it is searched for and not compared
            // whole.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace parlor::arrowsaway
