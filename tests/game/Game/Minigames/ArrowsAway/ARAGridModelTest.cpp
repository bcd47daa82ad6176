/*
 * Builds small grids from cell lists and checks which arrow blocks a tapped one, and what the grid
 * still holds once an arrow is taken out. MakeLevel turns the lists into level data,
 * ARAGridBuilder turns that into a grid, and arrows are then fetched by id, which is their place
 * in the list. The model is tested alone, without commands or a scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Game/Minigames/ArrowsAway/Models/ARAGridBuilder.h"
#include "Game/Minigames/ArrowsAway/Models/ARAGridModel.h"
#include "game/Game/Minigames/ArrowsAway/ARALevelFixture.h"

namespace parlor::arrowsaway {
namespace {

using test::Cells;
using test::MakeLevel;

TEST(ARAGridModelTest, TheBlockingRuleReportsTheNearestArrowCellOnTheLine) {
    struct Case {
        const char* name;
        std::shared_ptr<ARALevelData> level;
        int tapped;
        std::optional<int> blocker;
        Vector2Int cell;
    };
    // In the third case the head at (1, 0) looks along x = 2, 3, 4, 5. Arrow 1 stands at 5 and
    // arrow 2 at 3, so arrow 2 must win although it comes later in the list.
    const Case cases[] = {
        {"a head on the last column pointing right is free", MakeLevel(3, 1, {{{2, 0}, {1, 0}}}), 0, std::nullopt, {}},
        {"a neighbour in front blocks with its cell", MakeLevel(4, 2, {{{1, 0}, {0, 0}}, {{2, 0}, {2, 1}}}), 0, 1, {2, 0}},
        {"the nearest of two is reported", MakeLevel(6, 2, {{{1, 0}, {0, 0}}, {{5, 0}, {5, 1}}, {{3, 0}, {3, 1}}}), 0, 2, {3, 0}},
        {"a line clear past other rows is free", MakeLevel(4, 2, {{{1, 0}, {0, 0}}, {{2, 1}, {3, 1}}}), 0, std::nullopt, {}},
        // Head (1, 1) pointing up from (1, 0); the body curls round to (1, 2), in front of the head.
        {"a curled arrow blocks itself", MakeLevel(3, 3, {{{1, 1}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}}}), 0, 0, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto grid = ARAGridBuilder::Build(*c.level);
        const auto found = grid->TryGetBlockingArrow(grid->GetArrowById(c.tapped));
        ASSERT_EQ(found.has_value(), c.blocker.has_value());
        if (!found) continue;
        EXPECT_EQ(found->Arrow->Id, *c.blocker);
        EXPECT_EQ(found->Cell, c.cell);
    }
}

TEST(ARAGridModelTest, ARemovedArrowFreesItsCellsAndASecondRemovalChangesNothing) {
    const auto grid = ARAGridBuilder::Build(*MakeLevel(4, 2, {{{1, 0}, {0, 0}}, {{2, 0}, {2, 1}}, {{0, 1}, {1, 1}}}));
    // Held past the removal: GetArrowById(1) gives null afterwards, and the second RemoveArrow
    // needs the same arrow.
    const auto wall = grid->GetArrowById(1);
    ASSERT_TRUE(grid->TryGetBlockingArrow(grid->GetArrowById(0)).has_value());
    grid->RemoveArrow(wall);
    EXPECT_FALSE(grid->TryGetBlockingArrow(grid->GetArrowById(0)).has_value());
    EXPECT_EQ(grid->ArrowAt({2, 0}), nullptr);
    EXPECT_EQ(grid->ArrowAt({2, 1}), nullptr);
    EXPECT_EQ(grid->GetArrowById(1), nullptr);
    EXPECT_FALSE(grid->HasArrow(wall));
    // Three arrows of two cells map 6; without the wall 4 are left.
    EXPECT_EQ(grid->MappedCellCount(), 4u);
    grid->RemoveArrow(wall);
    grid->RemoveArrow(nullptr);
    EXPECT_EQ(grid->Arrows().size(), 2u);
    EXPECT_EQ(grid->MappedCellCount(), 4u);
    // Ids are not renumbered: the arrow now at index 1 is still arrow 2.
    EXPECT_EQ(grid->Arrows()[0]->Id, 0);
    EXPECT_EQ(grid->Arrows()[1]->Id, 2);
    EXPECT_TRUE(ARAGridBuilder::Build(*MakeLevel(2, 2, {}))->Arrows().empty());
}

}  // namespace
}  // namespace parlor::arrowsaway
