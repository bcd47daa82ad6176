/*
 * Runs the built level tools as separate processes and checks their exit status and printed text.
 * The tests feed them files the game refuses, bad option values, boards too big to search and
 * output paths they must not write to. Throughout, status 2 means a bad command line, and status 1
 * means that a file was refused, could not be read or written, or that the search gave up. Inputs
 * come from the level corpus and the shipped configs, or are built here as JSON and written to a
 * temporary folder.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RefusedLevelFiles.h"
#include "support/Shell.h"
#include "support/ShippedAssets.h"
#include "support/TempAssetFolder.h"
#include "support/TestPaths.h"

namespace parlor {
namespace {

using nlohmann::json;

// What the shared loops need to know about one tool. The refused span only points at a list kept
// elsewhere, so that list must outlive the table.
struct Tool {
    const char* name;
    const char* path;
    const char* corpus;  // its folder of test::LevelCorpus
    std::span<const test::RefusedLevelFile> refused;
    const char* otherGamesLevel;  // a shipped level of the other game
    const char* otherGameRefusal;
};

// The order matters: the big-board test pairs this table with its boards by index, and the tests
// of --extra-rods and of writing files take Tools[0] as the column-sort tool. A tool added here
// joins each loop over the table and needs a corpus folder, with starts_solved.json and
// starts_lost.json in it, and a big board.
const Tool Tools[] = {
    {"parlor_columnsort_levels", PARLOR_COLUMNSORT_LEVELS, "column_sort_levels", test::ColumnSortRefusedFiles,
     "ClosetSort/ClosetSort_c1050000-0000-4000-8000-000000000001.json", "The file is a level of ClosetSort, not of ColumnSort."},
    {"parlor_closetsort_levels", PARLOR_CLOSETSORT_LEVELS, "closet_sort_levels", test::ClosetSortRefusedFiles,
     "ColumnSort/ColumnSort_c0150000-0000-4000-8000-000000000001.json", "The file is a level of ColumnSort, not of ClosetSort."},
};

// A hung tool fails the run instead of the test suite's time-out.
test::CommandRun RunTool(const Tool& tool, const std::string& arguments) {
    // On a time-out the timeout command exits with 124, which matches neither the 1 nor the 2 the
    // tests expect. The arguments reach the shell as they are, so callers must quote any path
    // themselves.
    return test::Shell(std::string("timeout 60 '") + tool.path + "' " + arguments);
}

// Single quotes keep spaces and dollar signs from the shell; the path itself must not contain a
// single quote.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Writes one rod with exactly the given number of slots. A slot past the end of colors, or one
// whose colour is negative, comes out empty: colors {6} with 3 slots gives one piece and two empty
// slots, and -1 leaves a hole at a chosen place.
json RodJson(int type, const std::vector<int>& colors, int slots, int veil = 0) {
    json items = json::array();
    for (int i = 0; i < slots; ++i) {
        if (i < static_cast<int>(colors.size()) && colors[static_cast<std::size_t>(i)] >= 0)
            items.push_back({{"type", 1}, {"item_data", {{"id", 0}, {"color", colors[static_cast<std::size_t>(i)]}}}});
        else
            items.push_back({{"type", 0}});
    }
    return {{"type", type}, {"cover_data", {{"id", 0}, {"color", veil}}}, {"items", items}};
}

// Twelve colours of twelve pieces; one red lies under a veil that only a completed red rod
// lifts, so no line wins, and the boards reachable on the way are far too many to try.
json BigColumnSortBoard() {
    constexpr int Red = 6;
    json rods = json::array();
    bool redTaken = false;
    for (int r = 0; r < 12; ++r) {
        std::vector<int> colors;
        // Each rod runs through twelve colours in a row, so it holds each colour once and the
        // twelve rods hold each one twelve times. As 7 and 12 share no factor, each rod starts on
        // a different colour.
        for (int k = 0; k < 12; ++k) colors.push_back((r * 7 + k) % 12);
        // Takes one red out of the open. It happens at r = 1, where the last piece is (7 + 11) %
        // 12 = 6. Taking it from the last slot leaves no gap between the pieces of that rod.
        if (!redTaken && colors.back() == Red) {
            colors.back() = -1;
            redTaken = true;
        }
        rods.push_back(RodJson(0, colors, 12));
    }
    rods.push_back(RodJson(0, {}, 12));
    rods.push_back(RodJson(0, {}, 12));
    // The missing red goes under the red veil. Only eleven reds are left in the open and a full
    // rod needs twelve, so the veil can never lift.
    rods.push_back(RodJson(1, {Red}, 12, Red));
    return {{"mini_game_type", "column_sort"}, {"seed", 1}, {"rods", rods}};
}

// Forty shelves full of seven kinds, and a third item 1 on a glass shelf that can never fall:
// no line wins, and the boards on the way are far too many to try.
json BigClosetSortBoard() {
    json shelves = json::array();
    // Counts cells over the whole board, not per shelf: 8 rows of 5 shelves with 3 cells each give
    // cells 0 to 119.
    int cell = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 15; x += 3) {
            json items = json::array();
            for (int i = 0; i < 3; ++i, ++cell) {
                // Cells 0 to 104 hold ids 1 to 7, fifteen of each, which is five full triples per
                // id. The step of 5 keeps neighbours apart: the first shelf gets 1, 6 and 4. Cells
                // 105 and 106 get two items of id 0, and the last 13 cells stay empty as room to
                // move.
                if (cell < 105) items.push_back({{"type", 1}, {"item_data", {{"id", 1 + (cell * 5) % 7}}}});
                else if (cell < 107) items.push_back({{"type", 1}, {"item_data", {{"id", 0}}}});
                else items.push_back({{"type", 0}, {"item_data", {{"id", 0}}}});
            }
            shelves.push_back({{"x", x}, {"y", y}, {"type", 0}, {"items", items}});
        }
    }
    // Holds the third item of id 0, just right of the bottom or top row's last shelf, which covers
    // x 12 to 14. Without this item the two others could not make a triple at all; with it the
    // count is right but the item is out of reach.
    shelves.push_back({{"x", 15}, {"y", 7}, {"type", 2}, {"items", {{{"type", 1}, {"item_data", {{"id", 0}}}}}}});
    return {{"mini_game_type", "closet_sort"}, {"seed", 1}, {"shelves", shelves}};
}

TEST(LevelToolTest, RefusesWhatTheGameRefusesAndBoardsThatStartSolvedOrLostWithTheReasonAlone) {
    for (const Tool& tool : Tools) {
        SCOPED_TRACE(tool.name);
        const auto corpus = test::LevelCorpus / tool.corpus;
        std::vector<std::pair<std::filesystem::path, std::string>> cases;
        for (const test::RefusedLevelFile& refused : tool.refused)
            cases.emplace_back(corpus / (std::string(refused.name) + ".json"), refused.reason);
        // These two come from the tool and not from the game's list of refusals: such files load,
        // but the board is of no use as a level.
        cases.emplace_back(corpus / "starts_solved.json", "The board starts solved.");
        cases.emplace_back(corpus / "starts_lost.json", "The board starts lost: no move can win it.");
        cases.emplace_back(test::ShippedConfigs / tool.otherGamesLevel, tool.otherGameRefusal);
        for (const auto& [file, reason] : cases) {
            SCOPED_TRACE(file.filename().string());
            const test::CommandRun run = RunTool(tool, "--solve " + Quoted(file));
            EXPECT_EQ(run.status, 1);
            // The whole output is compared, so a tool that prints anything besides the reason
            // fails.
            EXPECT_EQ(run.output, "refused: " + reason + "\n");
        }
    }
}

TEST(LevelToolTest, ReadsOnlyARegularFileAndSaysWhichValueDoesNotFit) {
    const test::TempAssetFolder folder{"level-tool"};
    const auto fifo = folder.Root() / "level.json";
    // Opening a FIFO that nobody writes to blocks, so the tool must look at the file type before
    // it opens the file. The assert stops the test here because without the FIFO the message below
    // would be a different one.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const Tool& tool : Tools) {
        SCOPED_TRACE(tool.name);
        const test::CommandRun fromFifo = RunTool(tool, "--solve " + Quoted(fifo));
        EXPECT_EQ(fromFifo.status, 1);
        EXPECT_EQ(fromFifo.output, std::string(tool.name) + ": cannot read " + fifo.string() + ": not a regular file\n");

        struct Case {
            const char* arguments;
            const char* message;
        };
        // Each value breaks another rule: no number at all, a number below the range, trailing
        // characters, a number too big for 32 bits that must not wrap round, and an option with
        // nothing after it. The lower bound differs by option: 1 for the budget, 0 for the count,
        // and negative values are allowed for the seed.
        const Case cases[] = {
            {"--budget abc", "--budget takes a whole number from 1 to 2147483647, not \"abc\""},
            {"--budget 0", "--budget takes a whole number from 1 to 2147483647, not \"0\""},
            {"--count 5x", "--count takes a whole number from 0 to 2147483647, not \"5x\""},
            {"--seed 99999999999", "--seed takes a whole number from -2147483648 to 2147483647, not \"99999999999\""},
            {"--seconds", "--seconds needs a value"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.arguments);
            const test::CommandRun run = RunTool(tool, c.arguments);
            EXPECT_EQ(run.status, 2);
            // Only the first line is compared, since the usage text follows it. If there were no
            // newline, find would give npos and substr the whole output.
            EXPECT_EQ(run.output.substr(0, run.output.find('\n')), std::string(tool.name) + ": " + c.message);
            EXPECT_NE(run.output.find("usage: "), std::string::npos);
        }
    }
    const test::CommandRun extraRods = RunTool(Tools[0], "--extra-rods 9");
    EXPECT_EQ(extraRods.status, 2);
    EXPECT_EQ(extraRods.output.substr(0, extraRods.output.find('\n')),
              "parlor_columnsort_levels: --extra-rods takes a whole number from 0 to 3, not \"9\"");
}

TEST(LevelToolTest, ABoardTooBigToSearchAnswersUnknownAtTheMemoryOrTimeLimit) {
    const test::TempAssetFolder folder{"level-tool"};
    // In the order of Tools, as the loop below uses one index for both.
    const std::filesystem::path boards[] = {folder.Write("column.json", BigColumnSortBoard().dump()),
                                            folder.Write("closet.json", BigClosetSortBoard().dump())};
    for (std::size_t t = 0; t < std::size(Tools); ++t) {
        SCOPED_TRACE(Tools[t].name);
        struct Case {
            const char* limits;
            const char* limit;
        };
        for (const Case& c : {Case{"--memory-mb 1", "memory limit"}, Case{"--seconds 1", "time limit"}}) {
            SCOPED_TRACE(c.limits);
            // The budget is close to the largest allowed value, so that the limit under test ends
            // the search and not the number of boards.
            const test::CommandRun run = RunTool(Tools[t], "--solve " + Quoted(boards[t]) + " --budget 2000000000 " + c.limits);
            EXPECT_EQ(run.status, 1);
            // The board count depends on the machine, so it is matched as a pattern. The limit's
            // name is not: a run that stops at the other limit fails.
            EXPECT_TRUE(std::regex_match(run.output, std::regex(std::string("unknown after [0-9]+ boards, difficulty -?[0-9]+ \\(") +
                                                                c.limit + "\\)\n")))
                << run.output;
        }
    }
}

// The tile-sort and triple-match tools refuse what the game refuses, at once however large the
// file, with the game's reasons.
TEST(LevelToolTest, TheTileAndTripleToolsRefuseWhatTheGameRefuses) {
    struct Case {
        const char* tool;
        const char* path;
        const char* corpus;
        std::span<const test::RefusedLevelFile> refused;
    };
    const Case tools[] = {
        {"parlor_tilesort_levels", PARLOR_TILESORT_LEVELS, "tile_sort_levels", test::TileSortRefusedFiles},
        {"parlor_triplematch_levels", PARLOR_TRIPLEMATCH_LEVELS, "triple_match_levels", test::TripleMatchRefusedFiles},
    };
    for (const Case& tool : tools) {
        SCOPED_TRACE(tool.tool);
        for (const test::RefusedLevelFile& refused : tool.refused) {
            SCOPED_TRACE(refused.name);
            const auto file = test::LevelCorpus / tool.corpus / (std::string(refused.name) + ".json");
            const test::CommandRun run = test::Shell(std::string("timeout 60 '") + tool.path + "' --solve " + Quoted(file));
            EXPECT_EQ(run.status, 1);
            // With a start position of 0, rfind can match only at the very beginning, so this
            // tests for a prefix.
            EXPECT_EQ(run.output.rfind("refused: ", 0), 0u) << run.output;
            EXPECT_NE(run.output.find(refused.reason), std::string::npos) << run.output;
        }
    }
}

// The tallest pile a level may hold, every tile covering those below: the search counts the
// boards' cover lists against --memory-mb and stops there.
TEST(LevelToolTest, TheTileSortSearchStopsAtItsMemoryLimitOnATallPile) {
    json tiles = json::array();
    // Fills layers of 56 tiles, seven to a row and eight rows, two units apart. 558 tiles make
    // nine full layers and a tenth of 54, each on the same spots as the one below. Shapes change
    // every third tile, so each shape comes in whole triples. Tile 100 is on layer 1 at spot 44,
    // which gives x 4, y 12 and shape 33.
    for (int i = 0; i < 558; ++i) {
        const int layer = i / 56;
        const int spot = i % 56;
        tiles.push_back({{"type", 0}, {"shape", (i / 3) % 48}, {"layer", layer},
                         {"position", {{"x", (spot % 7) * 2}, {"y", (spot / 7) * 2}}}, {"stacked", false}});
    }
    const test::TempAssetFolder folder{"level-tool-tall"};
    const auto level = folder.Write("tall.json", json{{"mini_game_type", "tile_sort"}, {"seed", 1}, {"tiles", tiles}}.dump());
    const test::CommandRun run =
        test::Shell(std::string("timeout 60 '") + PARLOR_TILESORT_LEVELS + "' --solve " + Quoted(level) + " --budget 2000000000 --memory-mb 1");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(std::regex_match(run.output, std::regex("unknown after [0-9]+ boards, difficulty -?[0-9]+ \\(memory limit\\)\n"))) << run.output;
}

// A generator writes only regular files: a FIFO in the level file's place would hang it, and a
// symlink would have it overwrite the file it points at.
TEST(LevelToolTest, AGeneratorRefusesToWriteIntoAFifoOrThroughASymlink) {
    const test::TempAssetFolder folder{"level-tool-out"};
    const auto levels = folder.Root() / "StreamingAssets/Configs/ColumnSort";
    std::filesystem::create_directories(levels);
    // The id of generated level 1, the one file that --count 1 has to write, so whatever is placed
    // here stands in the generator's way.
    const auto level = levels / "ColumnSort_c0150000-0000-4000-8000-000000000001.json";
    const auto target = folder.Write("precious.txt", "keep me");
    // The place functions capture the paths by reference and must run while those are in scope.
    // They return nothing because ASSERT_EQ needs a void function; a failed assert leaves only
    // that function, not the test.
    struct Case {
        const char* name;
        std::function<void()> place;
        std::string message;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(level.c_str(), 0600), 0); }, "will not write " + level.string() + ": it is not a regular file"},
        {"a symlink", [&] { std::filesystem::create_symlink(target, level); }, "will not write through the symlink " + level.string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before put there. On the first round there is nothing to remove,
        // which is no error, and for a symlink only the link goes, not the file it points at.
        std::filesystem::remove(level);
        c.place();
        const test::CommandRun run = RunTool(Tools[0], "--count 1 --out " + Quoted(folder.Root()));
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.output.find("parlor_columnsort_levels: " + c.message), std::string::npos) << run.output;
        // The refusal alone is not enough: a tool could complain after it had already emptied the
        // target.
        EXPECT_EQ(test::ReadText(target), "keep me");
    }
}

}  // namespace
}  // namespace parlor
