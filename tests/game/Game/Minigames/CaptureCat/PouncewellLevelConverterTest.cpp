/*
 * Runs the level converter on a fixture in the outside format and checks the result at three
 * points: the level in memory, the files it saves, and its answer to malformed input. Tests that
 * need a variation parse the fixture, change a single field and dump it again, so any difference
 * comes from that field. The tests that write files use a temporary directory of their own and
 * remove it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelValidator.h"
#include "PouncewellLevelConverter.h"
#include "Utilities/Serialization/FieldJsonError.h"
#include "support/TestPaths.h"

namespace parlor::capturecat {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Returns the whole file as text. If the file cannot be opened the text is empty, and json::parse
// throws on that.
std::string Fixture() {
    std::ifstream in(fs::path(PARLOR_TEST_FIXTURES) / "Levels/CaptureCat/Outside/outside_level.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PouncewellLevelConverterTest, TheOutsideFormatMapsBoxesToBlocksAndBlocksToCatBoxes) {
    const CaptureCatLevelData level = PouncewellLevelConverter::Load(Fixture());
    EXPECT_EQ(level.Difficulty, CtcDifficulty::Hard);
    EXPECT_EQ(level.TimeLimit, 75);
    EXPECT_EQ(level.Floors.size(), 6u) << "the cat box's cell is no floor";
    ASSERT_EQ(level.Cats.size(), 1u) << "a cell with a cat and a box becomes the box alone";
    EXPECT_EQ(level.Cats[0].Position, (Vector2Int{1, 0}));
    ASSERT_EQ(level.CatBoxes.size(), 1u);
    EXPECT_EQ(level.CatBoxes[0].Position, (Vector2Int{2, 1}));
    EXPECT_EQ(level.CatBoxes[0].Direction, CtcDirection::Left);
    ASSERT_EQ(level.CatBoxes[0].Cats.size(), 2u);
    EXPECT_EQ(level.CatBoxes[0].Cats[0].Color, CtcColor::Blue) << "front first";
    ASSERT_EQ(level.Blocks.size(), 2u);
    EXPECT_EQ(level.Blocks[0].Cells, (std::vector<Vector2Int>{{0, 0}, {0, 1}}));
    EXPECT_EQ(level.Blocks[0].Capacity, 2);
    EXPECT_EQ(level.Blocks[0].Gimmicks, (std::vector<CtcGimmick>{{CtcGimmickType::AxisLock, CtcOrientation::Vertical}}));
    // Compared with an empty list and not just tested for content: an unset list would be unequal
    // to it.
    EXPECT_EQ(level.Blocks[1].Gimmicks, std::vector<CtcGimmick>{}) << "no gimmicks: an empty list";
    EXPECT_NE(level.LevelGuid(), Guid::Empty) << "a converted level has an identity of its own";
    // Loading the same text twice gives two different identities, so a guid cannot serve to
    // recognise the source file.
    EXPECT_NE(PouncewellLevelConverter::Load(Fixture()).LevelGuid(), level.LevelGuid());
    EXPECT_TRUE(CaptureCatLevelValidator::Validate(level).empty());

    struct Case {
        json value;
        CtcDifficulty expected;
    };
    // A number inside a string counts as that number, so "1" is Hard just like 1. The word "Hard"
    // and null both fall back to Normal.
    for (const Case& c : {Case{1, CtcDifficulty::Hard}, Case{"1", CtcDifficulty::Hard}, Case{"Hard", CtcDifficulty::Normal},
                          Case{2, CtcDifficulty::VeryHard}, Case{nullptr, CtcDifficulty::Normal}}) {
        json file = json::parse(Fixture());
        file["Difficulty"] = c.value;
        EXPECT_EQ(PouncewellLevelConverter::Load(file.dump()).Difficulty, c.expected) << c.value;
    }
}

TEST(PouncewellLevelConverterTest, LevelFilesAreNamedByNumberAndReadBackAsTheLevel) {
    // The process id keeps test processes running side by side out of each other's files. Removing
    // the directory first clears what an earlier run with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("parlor-ctc-convert-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    CaptureCatLevelData level = PouncewellLevelConverter::Load(Fixture());
    // Only the first block gets a group, so the file shows both forms: the key with its value, and
    // no key at all.
    level.Blocks[0].CombinedGroupId = 2;
    level.Blocks[1].Gimmicks.reset();
    // The number is padded to four digits and never cut: 7 gives 0007, while 12345 keeps all five.
    EXPECT_EQ(PouncewellLevelConverter::SaveLevel(level, 7, dir), dir / "ctc_0007.json");
    EXPECT_EQ(PouncewellLevelConverter::SaveLevel(level, 12345, dir), dir / "ctc_12345.json");
    const json written = json::parse(std::ifstream(dir / "ctc_0007.json"));
    EXPECT_EQ(written["blocks"][0]["combined_group_id"], 2);
    EXPECT_FALSE(written["blocks"][1].contains("combined_group_id"));
    // The unset list is written as an empty array, so the file no longer shows that it was unset.
    // Only the first block is compared as a whole below.
    EXPECT_EQ(written["blocks"][1]["gimmicks"], json::array()) << "a record without a gimmick list";
    CaptureCatLevelData read;
    read.ReadJson(written);
    EXPECT_EQ(read.Floors, level.Floors);
    EXPECT_EQ(read.Cats, level.Cats);
    EXPECT_EQ(read.CatBoxes, level.CatBoxes);
    EXPECT_EQ(read.Blocks[0], level.Blocks[0]);
    EXPECT_EQ(read.TimeLimit, 75);
    fs::remove_all(dir);
}

TEST(PouncewellLevelConverterTest, MalformedInputEndsWithItsReasonAndWritesNothing) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-ctc-bad-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    json badCount = json::parse(Fixture());
    badCount["Boxes"][1]["Count"] = "many";
    json badCells = json::parse(Fixture());
    badCells["Cells"] = 5;
    const Case cases[] = {{"not JSON", "{\"Cells\": [", "not JSON"},
                          {"a count that is no number", badCount.dump(), "Boxes[1].Count"},
                          {"cells that are no list", badCells.dump(), "Cells"}};
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // ConvertFile opens the file.
        std::ofstream(dir / "in.json") << c.text;
        std::ostringstream errors;
        // The same text is tried both ways: ConvertFile reports through its return value and the
        // error stream, while Load throws.
        EXPECT_EQ(PouncewellLevelConverter::ConvertFile(dir / "in.json", 1, dir / "out", errors), 1) << c.name;
        // The reason has to name the place of the error, for instance Boxes[1].Count for the
        // second box.
        EXPECT_NE(errors.str().find(c.reason), std::string::npos) << c.name << ": " << errors.str();
        EXPECT_FALSE(fs::exists(dir / "out" / "ctc_0001.json")) << c.name;
        EXPECT_THROW(PouncewellLevelConverter::Load(c.text), FieldJsonError) << c.name;
    }
    // Replaces the last bad text under the same path. The same call now succeeds, so the failures
    // above came from the content and not from the paths or the number.
    std::ofstream(dir / "in.json") << Fixture();
    fs::create_directories(dir / "out");
    std::ostringstream errors;
    EXPECT_EQ(PouncewellLevelConverter::ConvertFile(dir / "in.json", 1, dir / "out", errors), 0) << errors.str();
    EXPECT_TRUE(fs::exists(dir / "out" / "ctc_0001.json"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace parlor::capturecat
