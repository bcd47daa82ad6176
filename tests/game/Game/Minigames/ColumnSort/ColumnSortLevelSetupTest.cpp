/*
 * Checks how a board model turns random pieces and random veils into definite colours, and how
 * colours are then put in order or swapped. Boards are written as rod strings, built into a
 * ColumnSortLevelModel, changed in place and turned back into text for comparison. The pieces are
 * filled before the veils are drawn, so a veil's choice depends on what its rod received.
 * CreateForLevel joins these steps, taking the seed and pool from the level data.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Minigames/ColumnSort/ColumnSortColorVariantApplier.h"
#include "Game/Minigames/ColumnSort/ColumnSortConstants.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "support/RodNotation.h"

namespace parlor::columnsort {
namespace {

using test::RodNotation;

ColumnSortLevelModel SetupBoard(std::initializer_list<std::string_view> rods) { return ColumnSortLevelModel(RodNotation::Rods(rods)); }

std::vector<RodItemColor> Colors(std::string_view letters) {
    std::vector<RodItemColor> colors;
    for (const char c : letters) colors.push_back(RodNotation::Color(c));
    return colors;
}

// The expected boards were worked out from the generator's definition and the fill steps (pool
// draws for whole colours, then the shuffle, then the veils), not from this code.
TEST(ColumnSortLevelSetupTest, TheSameLevelAndSeedAlwaysFillTheSameColours) {
    struct Case {
        int seed;
        std::initializer_list<std::string_view> board;
        std::string_view pool;
        // A limit of 0 does not hold the veils to one colour: in the veiled seed 0 row they become
        // d and t.
        int coverUcc;
        const char* filled;
    };
    // Seed 0, first row: red and blue need two more each, which takes four of the eight random
    // slots, and the other four become maroon. With pool "te" red and blue are still topped up, so
    // the pool restricts the newly drawn colours and not those already on the board.
    const Case cases[] = {
        // Red and blue are topped up to four; the other four slots draw one colour of the pool.
        {0, {"rr??", "bb??", "????", "....", "...."}, "", 0, "rrmr | bbmb | rbmm | .... | ...."},
        {1, {"rr??", "bb??", "????", "....", "...."}, "", 0, "rrkb | bbkr | kkbr | .... | ...."},
        {42, {"rr??", "bb??", "????", "....", "...."}, "", 0, "rrcc | bbbc | cbrr | .... | ...."},
        {0, {"rr??", "bb??", "????", "....", "...."}, "te", 0, "rrer | bbeb | rbee | .... | ...."},
        {5, {"rr??", "bb??", "????", "....", "...."}, "te", 0, "rrtt | bbrt | tbrb | .... | ...."},
        // The veils draw last, from the level's colours that are not on their rod.
        {0, {"????", "????", "????", "C?:yy??", "C?:....", "...."}, "", 0, "dycy | cddd | tctt | Cd:yyct | Ct:.... | ...."},
        {7, {"????", "????", "????", "C?:yy??", "C?:....", "...."}, "", 0, "yddd | pppe | eede | Ce:yypy | Cd:.... | ...."},
        // A hidden random piece keeps hiding; fixed boards are left as they stand.
        {3, {"rrr*", "bbbb", "...."}, "", 0, "rrrR | bbbb | ...."},
        {3, {"rrr.", "Cb:bbb.", "...."}, "", 0, "rrr. | Cb:bbb. | ...."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filled);
        const std::vector<RodItemColor> pool = Colors(c.pool);
        ColumnSortLevelModel first = SetupBoard(c.board);
        first.ReplaceRandomRods(c.seed, pool, c.coverUcc);
        EXPECT_EQ(RodNotation::Describe(first), c.filled);
        // A second board built from the same text must come out equal as a whole model, so nothing
        // may carry over from the first run.
        ColumnSortLevelModel again = SetupBoard(c.board);
        again.ReplaceRandomRods(c.seed, pool, c.coverUcc);
        EXPECT_EQ(again, first);
    }
}

TEST(ColumnSortLevelSetupTest, AnAbsentNullOrEmptyPoolIsEveryColourAndRandomIsNeverDrawn) {
    ColumnSortLevelData level;
    level.Rods = RodNotation::Rods({"????", "????", "????", "????", "...."});
    std::vector<std::string> boards;
    for (const auto& pool : {std::optional<std::vector<RodItemColor>>(), std::optional(std::vector<RodItemColor>{})}) {
        level.RandomColors = pool;
        // With false the colour order is not applied, so the board can be compared with a plain
        // ReplaceRandomRods result.
        boards.push_back(RodNotation::Describe(ColumnSortLevelModel::CreateForLevel(level, false)));
    }
    ColumnSortLevelModel everyColour = SetupBoard({"????", "????", "????", "????", "...."});
    everyColour.ReplaceRandomRods(level.Seed(), RodItemColorValues(), 0);
    EXPECT_EQ(boards[0], RodNotation::Describe(everyColour));
    EXPECT_EQ(boards[1], boards[0]);

    // A pool of Random and one colour can fill one colour only.
    ColumnSortLevelModel one = SetupBoard({"????", "...."});
    one.ReplaceRandomRods(11, Colors("?g"), 0);
    EXPECT_EQ(RodNotation::Describe(one), "gggg | ....");
}

TEST(ColumnSortLevelSetupTest, CoverLimitKeepsTheVeilsToThatManyColours) {
    struct Case {
        std::initializer_list<std::string_view> board;
        int coverUcc;
        // Null where the seed decides the colour; such a row is checked by comparing the veils
        // with each other.
        const char* filled;
    };
    // Limit 1 with three empty veiled rods: the first veil picks a colour and the other two must
    // repeat it. In the second row both veiled rods hold a red, which leaves blue as the sole
    // choice, so the text is the same for the four seeds.
    const Case cases[] = {
        {{"rrrr", "bbbb", "gggg", "C?:....", "C?:....", "C?:...."}, 1, nullptr},
        // With no new colour left below the limit, a veil reuses an assigned one.
        {{"rrrr", "bbbb", "C?:r...", "C?:r..."}, 2, "rrrr | bbbb | Cb:r... | Cb:r..."},
    };
    for (int seed : {0, 1, 2, 3}) {
        for (const auto& c : cases) {
            ColumnSortLevelModel model = SetupBoard(c.board);
            model.ReplaceRandomRods(seed, {}, c.coverUcc);
            if (c.filled) {
                EXPECT_EQ(RodNotation::Describe(model), c.filled) << "seed " << seed;
                continue;
            }
            std::vector<RodItemColor> veils;
            for (const auto& rod : model.Rods())
                if (rod.Type() == RodType::Covered) veils.push_back(rod.CoverData().Color);
            ASSERT_EQ(veils.size(), 3u);
            EXPECT_TRUE(veils[0] == veils[1] && veils[1] == veils[2]) << RodNotation::Describe(model);
            EXPECT_NE(veils[0], RodItemColor::Random);
        }
    }
}

TEST(ColumnSortLevelSetupTest, RandomsThatCannotBeFilledFailWithTheReasonAndLeaveTheBoard) {
    struct Case {
        std::initializer_list<std::string_view> board;
        std::string_view pool;
        int coverUcc;
        const char* message;
    };
    // The first board has six random slots: one colour of four and two left over. In the second,
    // eight slots need two colours and the pool has one. In the third, red takes two slots to
    // reach four and the pool has no other colour for the remaining four. In the limit 1 row, rod
    // 2 holds red and takes blue, which uses up the limit, so rod 3, holding blue, has nothing to
    // take.
    const Case cases[] = {
        {{"????", "??..", "...."}, "", 0, "Level Randoms can not be filled up. (2 too many.)"},
        {{"????", "????", "...."}, "t", 0, "Not enough colors in random pool to fill up randoms."},
        {{"??rr", "????", "...."}, "r", 0, "Not enough colors in random pool to fill up randoms."},
        {{"C?:rb..", "rrr.", "bbb."}, "", 0,
         "Cannot resolve Random cover for rod 0: no valid colors available (all level colors are present on the rod)."},
        {{"rrrr", "bbbb", "C?:r...", "C?:b..."}, "", 1,
         "Cannot resolve Random cover for rod 3: no valid colors available from assigned cover colors (all assigned colors "
         "are present on the rod). Cover UCC limit: 1"},
        // The veil is drawn after the fill, which here gives its rod the level's only colour.
        {{"r...", "C?:???.", "...."}, "", 0,
         "Cannot resolve Random cover for rod 1: no valid colors available (all level colors are present on the rod)."},
    };
    for (const auto& c : cases) {
        ColumnSortLevelModel model = SetupBoard(c.board);
        // Taken first because ReplaceRandomRods changes the model in place. Even a failure in the
        // veil step, after the pieces were drawn, must leave this text unchanged.
        const std::string before = RodNotation::Describe(model);
        try {
            model.ReplaceRandomRods(4, Colors(c.pool), c.coverUcc);
            ADD_FAILURE() << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(RodNotation::Describe(model), before) << c.message;
    }
}

TEST(ColumnSortLevelSetupTest, ColourOrderThenVariantRecolourPiecesAndVeils) {
    ColumnSortLevelModel model = SetupBoard({"rrmr", "bbmb", "rbmm", "Cm:....", "Ct:...."});
    model.ApplyColorsByOrder(ColumnSortConstants::ColorsOrder);
    // First seen red, maroon, blue become red, white, yellow; teal is no piece's colour and stays.
    EXPECT_EQ(RodNotation::Describe(model), "rrwr | yywy | ryww | Cw:.... | Ct:....");

    const std::vector<RodItemColor> source = ColumnSortColorVariantApplier::GetDistinctColors(model);
    EXPECT_EQ(source, Colors("rwy"));
    // Red becomes yellow, white becomes red and yellow becomes white, each judged by the old
    // colour. Applied one after another, a red piece would turn yellow and then white. The veil
    // follows its colour from Cw to Cr, while teal is not in the source list and stays.
    ColumnSortColorVariantApplier::Apply(model, source, Colors("yrw"));
    EXPECT_EQ(RodNotation::Describe(model), "yyry | wwrw | ywrr | Cr:.... | Ct:....");

    const ColumnSortLevelModel colourless = model;
    // The first call leaves out yellow, which is on the board; the second pairs three source
    // colours with two targets. Both must throw without changing a piece.
    EXPECT_THROW(ColumnSortColorVariantApplier::Apply(model, Colors("rw"), Colors("wr")), std::invalid_argument);
    EXPECT_THROW(ColumnSortColorVariantApplier::Apply(model, Colors("rwy"), Colors("wr")), std::invalid_argument);
    EXPECT_EQ(model, colourless);

    ColumnSortLevelModel fourteen = SetupBoard({"bngo", "kprw", "yldc", "mt.."});
    try {
        fourteen.ApplyColorsByOrder(ColumnSortConstants::ColorsOrder);
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The level uses 14 colours; at most 13 can be put in order.");
    }
}

TEST(ColumnSortLevelSetupTest, ALevelIsSetUpWithItsSeedAndTheColourOrderUnlessFromTheEditor) {
    ColumnSortLevelData level;
    level.ReadJson(nlohmann::json::parse(R"({"seed": 42, "random_colors": []})"));
    level.Rods = RodNotation::Rods({"rr??", "bb??", "????", "....", "...."});
    EXPECT_EQ(RodNotation::Describe(ColumnSortLevelModel::CreateForLevel(level, false)), "rrcc | bbbc | cbrr | .... | ....");
    // By first appearance r stays r, c becomes w and b becomes y, so rrcc turns into rrww and cbrr
    // into wyrr.
    EXPECT_EQ(RodNotation::Describe(ColumnSortLevelModel::CreateForLevel(level, true)), "rrww | yyyw | wyrr | .... | ....");
}

}  // namespace
}  // namespace parlor::columnsort
