/*
 * Checks how many chain links join the blocks of a combined group, where they stand, which way
 * they turn, and when they break and go. The tests put an explicit block list on a small drawn
 * board, open it through the fixture and read the links back from the board's chain controller by
 * group id. The first two look at placement only. The last one runs a capture command, passes the
 * result to the middle block's widget and ticks until that block is destroyed. Links are fetched
 * anew after each Open, since they belong to the level just opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "CtcFixtureBoard.h"
#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/Commands/CaptureCatCommand.h"
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCombinedChainsController.h"

namespace parlor::capturecat {
namespace {

using test::B;
using test::Block;
using test::DrawLevel;
using test::R;

// The given list replaces the drawn level's own blocks. The tests then address the blocks by list
// order, the first as id 0.
CaptureCatLevelData CtcChainLevel(CaptureCatLevelData level, std::vector<CtcBlock> blocks) {
    level.Blocks = std::move(blocks);
    return level;
}

class CtcCombinedChainsTest : public test::CtcFixtureBoardTest {
protected:
    // These are plain pointers, so a test that ticks past the links' destruction must hold them in
    // Ref instead.
    std::vector<CtcCombinedChainWidget*> Links(std::int32_t group) { return _board->Chains().GetChainsForGroup(group); }
    // A bridge is told from an ordinary link only by "_bridge_" in its object name, so the count
    // depends on that naming.
    static size_t Bridges(const std::vector<CtcCombinedChainWidget*>& links) {
        return static_cast<size_t>(std::ranges::count_if(links, [](CtcCombinedChainWidget* link) {
            return link->GetGameObject().Name().find("_bridge_") != std::string::npos;
        }));
    }
    // A link's world position in cells from the board's origin.
    engine::Vector2 InCells(const CtcCombinedChainWidget& link) {
        const engine::Vector3 at = link.GetTransform().Position();
        const engine::Vector3 zero = _board->CellToWorld3({0, 0});
        // Cell (0, 0) is measured from its middle, so the half cell moves the origin to its
        // corner. Whole numbers then fall on cell borders: the seam between cells 0 and 1 is at
        // 1.0, not 0.5.
        return {(at.x - zero.x) / _board->CellSize() + 0.5f, (at.y - zero.y) / _board->CellSize() + 0.5f};
    }
};

TEST_F(CtcCombinedChainsTest, LinksCrossEverySeamAndBridgeTwoCellEdgesOfOneSeam) {
    struct Case {
        const char* name;
        std::vector<CtcBlock> group;
        size_t links;
        size_t bridges;
        float rotation;  // of the first link
    };
    // The counts assume two links per cell edge. Two 1 x 2 blocks share two cell edges in one
    // line, giving 2 * 2 links plus one bridge. The L shape also has two edges, but they turn a
    // corner, so there are 4 links and no bridge. A vertical seam turns its links by 90, a
    // horizontal one by 0.
    const std::vector<Case> cases{
        {"two 1 x 1 side by side", {Block({{0, 0}}, R, 1, 1), Block({{1, 0}}, B, 1, 1)}, 2, 0, 90},
        {"two 1 x 2 side by side", {Block({{0, 0}, {0, 1}}, R, 1, 1), Block({{1, 0}, {1, 1}}, B, 1, 1)}, 2 * 2 + 1, 1, 90},
        {"one above the other", {Block({{0, 0}}, R, 1, 1), Block({{0, 1}}, B, 1, 1)}, 2, 0, 0},
        {"seams at right angles", {Block({{0, 0}, {1, 0}, {0, 1}}, R, 1, 1), Block({{1, 1}}, B, 1, 1)}, 2 * 2, 0, 0},
    };
    for (const Case& c : cases) {
        Open(CtcChainLevel(DrawLevel({"...", "..."}), c.group));
        const auto links = Links(1);
        // This must stop the test on a mismatch, because links[0] is read below.
        ASSERT_EQ(links.size(), c.links) << c.name;
        EXPECT_EQ(Bridges(links), c.bridges) << c.name;
        EXPECT_FLOAT_EQ(links[0]->GetTransform().LocalRotation(), c.rotation) << c.name;
        EXPECT_EQ(links[0]->GetGameObject().Parent(), &Widget(0).GetGameObject()) << "hung on the smaller id: " << c.name;
        EXPECT_FALSE(links[0]->IsBroken());
    }
    // The last case met the horizontal seam (1, 0)-(1, 1) first, in the first member's cell order.
    EXPECT_EQ(Links(1)[0]->GetGameObject().Name(), "Chain_g1_1,0_1,1_0");
    // With two links to a cell edge, indices 0 and 1 belong to the first seam and 2 starts the
    // second.
    EXPECT_FLOAT_EQ(Links(1)[2]->GetTransform().LocalRotation(), 90) << "then the vertical one";

    // Two 1 x 2: the bridge where the two cell edges of the seam meet, at (1, 1) in cells.
    Open(CtcChainLevel(DrawLevel({"...", "..."}), {Block({{0, 0}, {0, 1}}, R, 1, 1), Block({{1, 0}, {1, 1}}, B, 1, 1)}));
    const auto links = Links(1);
    // The bridge is expected last in the list, after the links of both cell edges.
    const engine::Vector2 bridge = InCells(*links.back());
    EXPECT_NEAR(bridge.x, 1.0f, 1e-4f);
    EXPECT_NEAR(bridge.y, 1.0f, 1e-4f);
    SaveShot("ctc_chained_pair");
}

TEST_F(CtcCombinedChainsTest, LinksStandAlongTheSeamByTheStampCountAndThePadding) {
    struct Case {
        std::int32_t stamps;
        float padding;
        std::vector<float> along;  // offsets from the seam's middle, in cells
    };
    // The padding is taken off both ends and the rest is split into equal slots with a link in the
    // middle of each. Two stamps with 0.2 leave 0.6, so slots of 0.3 and offsets of 0.15 either
    // way. A count of 0 acts as 1, and a padding of 0.6 is held at 0.45, which leaves 0.1 and
    // offsets of 0.025.
    for (const Case& c : {Case{2, 0.2f, {-0.15f, 0.15f}}, Case{0, 0.2f, {0}}, Case{2, 0.6f, {-0.025f, 0.025f}}, Case{3, 0, {-1 / 3.0f, 0, 1 / 3.0f}}}) {
        Open(CtcChainLevel(DrawLevel({"..", ".."}), {Block({{0, 0}}, R, 1, 1), Block({{1, 0}}, B, 1, 1)}), 1.2f, c.stamps, c.padding);
        EXPECT_EQ(_board->Chains().StampsPerCellEdge(), std::max(c.stamps, 1));
        EXPECT_FLOAT_EQ(_board->Chains().EndPadding(), std::min(c.padding, 0.45f));
        const auto links = Links(1);
        ASSERT_EQ(links.size(), c.along.size()) << c.stamps;
        for (size_t i = 0; i < links.size(); ++i) {
            // The vertical seam at x = 1 runs from (1, 0) to (1, 1); its middle is (1, 0.5).
            const engine::Vector2 at = InCells(*links[i]);
            EXPECT_NEAR(at.x, 1.0f, 1e-4f);
            // Comparing by index also fixes the order: links run towards larger y.
            EXPECT_NEAR(at.y - 0.5f, c.along[i], 1e-4f) << "stamp " << i << " of " << c.stamps;
        }
    }
}

TEST_F(CtcCombinedChainsTest, TheMiddleOfARowOfThreeBreaksItsLinksWhenUsedUpAndTakesThemWithIt) {
    Open(CtcChainLevel(DrawLevel({"...", ".b."}), {Block({{0, 0}}, R, 1, 1), Block({{1, 0}}, B, 1, 1), Block({{2, 0}}, R, 1, 1)}));
    // A Ref tests false once its widget is destroyed, which the checks after the ticks rely on.
    std::vector<engine::Ref<CtcCombinedChainWidget>> links;
    for (CtcCombinedChainWidget* link : Links(1)) links.emplace_back(link);
    // Two seams of one cell edge each, with two links per edge.
    ASSERT_EQ(links.size(), 4u);
    auto& command = CaptureCatCommandExtensions::GetCaptureCatCommand(Commands(), 1, 0);
    ASSERT_TRUE(command.CanExecute()) << command.GetStatus()->ReasonMessage;
    command.Execute();
    // The command has already changed the model, so the widget is now told of the cat and
    // refreshed from a block that is used up.
    Widget(1).NotifyCatsCaptured({{Container()->Board->Cats()[0], 0, false, false, false}});
    Widget(1).UpdateCapacityFromModel(false);
    for (const auto& link : links) {
        // Broken links are still alive at this point; they go only with the block.
        ASSERT_TRUE(link);
        EXPECT_TRUE(link->IsBroken()) << "both seams break as the middle is used up";
    }
    ASSERT_TRUE(TickUntil([&] { return Container()->Board->GetBlockById(1)->State() == CtcBlockState::Destroyed; }, 200));
    // The wait ends as soon as the model says Destroyed, so one more tick runs before the widgets
    // are expected gone.
    Tick();
    for (const auto& link : links) EXPECT_FALSE(link) << "gone with the middle";
    EXPECT_TRUE(_board->Chains().ChainsByGroupId().empty()) << "the two left alone keep none";
    // Zero and negative ids both count as belonging to no group.
    for (std::int32_t id : {0, 2}) EXPECT_LE(Container()->Board->GetBlockById(id)->CombinedGroupId(), 0) << "no longer combined";
}

}  // namespace
}  // namespace parlor::capturecat
