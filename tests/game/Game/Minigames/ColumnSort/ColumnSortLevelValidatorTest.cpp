/*
 * Checks the validator that decides whether a level can be played and says why not. Level data is
 * built from rod strings and the whole list of reasons is compared, so wording, number and order
 * count, and an empty list means the level is accepted. ThrowIfInvalid gives the same verdict as
 * an exception. Random pieces and veils are resolved with the level's own settings, and a failure
 * there becomes the reason.
 */
#include "Game/Minigames/ColumnSort/ColumnSortLevelValidator.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "support/RodNotation.h"

namespace parlor::columnsort {
namespace {

using test::RodNotation;
using Reasons = std::vector<std::string>;

// Seed, pool and cover limit keep the defaults of ColumnSortLevelData; a test that needs other
// values sets them afterwards.
ColumnSortLevelData Level(std::initializer_list<std::string_view> rods) {
    ColumnSortLevelData level;
    level.Rods = RodNotation::Rods(rods);
    return level;
}

TEST(ColumnSortLevelValidatorTest, AcceptsBoardsThatCanBeWon) {
    // In the mixed sizes board, three reds and three blues each fill one of the two 3-slot rods.
    // In the veiled board the four reds are already on one rod, so red is a colour that can lift
    // the veil.
    const std::initializer_list<std::string_view> boards[] = {
        {"rr??", "bb??", "????", "....", "...."},
        {"rrrb", "rrrb", "bb..", "rr.."},          // eight reds fill two rods
        {"rrb", "bbr..", "...", "....."},         // mixed sizes that still fit
        {"Cr:Bgg.", "rrrr", "ggb.", "bb..", "...."},
        {"F:....", "rrr.", "r..."},              // an empty frozen rod blocks nothing
        {"....", "...."},
    };
    for (const auto& board : boards) {
        const ColumnSortLevelData level = Level(board);
        EXPECT_EQ(ColumnSortLevelValidator::Validate(level), Reasons{}) << *board.begin();
        EXPECT_NO_THROW(ColumnSortLevelValidator::ThrowIfInvalid(level));
    }
}

TEST(ColumnSortLevelValidatorTest, RefusesBoardsThatCannotBeWonWithTheReason) {
    struct Case {
        std::initializer_list<std::string_view> board;
        Reasons reasons;
    };
    // The first board lacks two reds and two blues, four in total, against one random slot. The
    // board with rods of 3, 5 and 5 slots has three reds and three blues but a single rod of 3,
    // where the accepted one above has two. The 13-slot board expects the size reason alone,
    // although five reds fill neither 13 nor 4 slots.
    const Case cases[] = {
        {{"rr?.", "bb..", "...."},
         {"Random fill needs 4 pieces to bring every colour to 4 but the level has only 1 random slot."}},
        {{"rrrr", "r???", "?...", "...."},
         {"Red has 5 pieces, which cannot fill whole rods (the rods that can be completed hold 4)."}},
        {{"rrrr", "r...", "...."}, {"Red has 5 pieces, which cannot fill whole rods (the rods that can be completed hold 4)."}},
        {{"rr???", "bb???", "....."},
         {"Rod 0 has random pieces but 5 slots; random fill makes colours of 4 pieces, so it needs rods of 4 slots.",
          "Rod 1 has random pieces but 5 slots; random fill makes colours of 4 pieces, so it needs rods of 4 slots."}},
        {{"rrB.", "bbb.", "rr..", "...."},
         {"Rod 0 starts with a hidden piece on top; it is never revealed and no rod can take it."}},
        {{"F:rrrr", "...."}, {"Rod 0 is frozen but holds 4 pieces; nothing ever moves them, so the level cannot be won."}},
        {{"rrrr", "F:b...", "Cb:B..", "bb.."},
         {"Rod 1 is frozen but holds 1 piece; nothing ever moves them, so the level cannot be won.",
          "Rod 2 starts with a hidden piece on top; it is never revealed and no rod can take it."}},
        {{"Cg:rrrr", "...."},
         {"Rod 0 is veiled with Green, which no piece of the level is, so the veil never lifts from its 4 pieces."}},
        {{"rrb", "bbr..", "....."}, {"The level has too few rods of the right sizes for every colour to end in complete rods."}},
        {{"rrrrr........", "...."}, {"Rod 0 has 13 slots; a rod holds at most 12."}},
        {{"????", "??..", "...."}, {"Level Randoms can not be filled up. (2 too many.)"}},
        {{"bbbb", "nnnn", "gggg", "oooo", "kkkk", "pppp", "rrrr", "wwww", "yyyy", "llll", "dddd", "cccc", "mmmm", "tttt", "...."},
         {"The level uses 14 colours; at most 13 can be put in order."}},
    };
    for (const auto& c : cases) {
        const ColumnSortLevelData level = Level(c.board);
        EXPECT_EQ(ColumnSortLevelValidator::Validate(level), c.reasons) << *c.board.begin();
    }
}

TEST(ColumnSortLevelValidatorTest, ChecksTheBoardTheLevelsOwnPoolAndSeedGive) {
    ColumnSortLevelData level = Level({"rrrr", "bbbb", "C?:r...", "C?:b...", "...."});
    // Rod 2 holds red and takes blue, which uses up the limit; rod 3 holds blue and cannot reuse
    // it. The failed veil is the one reason given, though the piece counts do not work out either.
    level.CoverUcc = 1;
    EXPECT_EQ(ColumnSortLevelValidator::Validate(level),
              Reasons{"Cannot resolve Random cover for rod 3: no valid colors available from assigned cover colors (all assigned "
                      "colors are present on the rod). Cover UCC limit: 1"});
    // Without the limit both veils resolve, and the piece counts come to light: 4 + 1 reds and 4 +
    // 1 blues.
    level.CoverUcc = 0;
    EXPECT_EQ(ColumnSortLevelValidator::Validate(level),
              (Reasons{"Red has 5 pieces, which cannot fill whole rods (the rods that can be completed hold 4).",
                       "Blue has 5 pieces, which cannot fill whole rods (the rods that can be completed hold 4)."}));

    ColumnSortLevelData pooled = Level({"????", "????", "...."});
    // Eight random slots need two colours of four, and teal is the one colour on offer.
    pooled.RandomColors = std::vector{RodItemColor::Teal};
    EXPECT_EQ(ColumnSortLevelValidator::Validate(pooled), Reasons{"Not enough colors in random pool to fill up randoms."});

    try {
        // The exception text is a fixed opening followed by the reason Validate gave.
        ColumnSortLevelValidator::ThrowIfInvalid(pooled);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The level cannot be played: Not enough colors in random pool to fill up randoms.");
    }
}

}  // namespace
}  // namespace parlor::columnsort
