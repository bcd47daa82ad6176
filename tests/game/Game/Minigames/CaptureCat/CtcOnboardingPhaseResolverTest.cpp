/*
 * Checks the order in which the resolver returns phase colours, using hand-made lists of cats and
 * blocks instead of a board. Each row of the table is one call, and the expected list must match
 * in order as well as content.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/Tutorial/CtcOnboardingPhaseResolver.h"

namespace parlor::capturecat::test {

namespace {

std::shared_ptr<CtcCatModel> PhaseCat(Vector2Int at, CtcColor color) {
    auto cat = std::make_shared<CtcCatModel>();
    cat->Position = at;
    cat->Color = color;
    return cat;
}

// Only the colour is set; the block gets no cells, because the expected order follows from cat
// positions alone.
std::shared_ptr<CtcBlockModel> PhaseBlock(CtcColor color) {
    auto block = std::make_shared<CtcBlockModel>();
    block->Color = color;
    return block;
}

}  // namespace

TEST(CtcOnboardingPhaseResolverTest, ColoursWithBothABlockAndACatComeInTheOrderOfTheirTopCats) {
    struct Case {
        std::string name;
        CtcBoardModel::CatList cats;
        CtcBoardModel::BlockList blocks;
        std::vector<CtcColor> expected;
    };
    // In the second case red starts with {5,1} and is raised to {2,3} by its later cat. Blue's top
    // is {1,3}, in the same row, so x decides: 2 beats 1 and red comes first.
    const std::vector<Case> cases = {
        {"the colour whose top cat is higher first, whatever the block order",
         {PhaseCat({0, 1}, R), PhaseCat({0, 4}, B), PhaseCat({3, 2}, R)},
         {PhaseBlock(R), PhaseBlock(B)},
         {B, R}},
        {"a later cat of a colour raises its top cell; on the same row the one further right wins",
         {PhaseCat({5, 1}, R), PhaseCat({1, 3}, B), PhaseCat({2, 3}, R)},
         {PhaseBlock(B), PhaseBlock(R)},
         {R, B}},
        {"top cells in the same row: further right first",
         {PhaseCat({4, 2}, G), PhaseCat({1, 2}, R), PhaseCat({2, 2}, B)},
         {PhaseBlock(R), PhaseBlock(B), PhaseBlock(G)},
         {G, B, R}},
        {"a colour without a cat or without a block is no phase; two blocks of a colour make one",
         {PhaseCat({0, 0}, R), PhaseCat({1, 1}, G)},
         {PhaseBlock(R), PhaseBlock(B), PhaseBlock(R)},
         {R}},
        {"blocks and cats sharing no colour give none", {PhaseCat({0, 0}, R)}, {PhaseBlock(B)}, {}},
    };
    // A failed case prints its name and the remaining cases still run.
    for (const Case& c : cases) EXPECT_EQ(CtcOnboardingPhaseResolver::ResolvePhaseColors(c.cats, c.blocks), c.expected) << c.name;
}

}  // namespace parlor::capturecat::test
