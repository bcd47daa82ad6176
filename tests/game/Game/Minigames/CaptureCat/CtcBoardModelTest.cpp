/*
 * Builds small boards from levels drawn as text and checks the rules that the board model and its
 * helpers keep. The drawn rows run from the top down, so the last string is row y 0, and ids
 * follow the order in which the level lists its blocks and cats. Most tests change a block's
 * capacity or state and then ask the board again, since occupancy, cat lookup and group membership
 * are answered from the current states. The last two tests check the group validator and the seams
 * between grouped blocks, the input on which combined groups rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Models/CtcCombinedGroupValidator.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"
#include "Game/Minigames/CaptureCat/Utils/CtcGroupEdgeClassifier.h"

namespace parlor::capturecat {
namespace {

using test::Block;
using test::BuildBoard;
using test::DrawLevel;

// Destroyed blocks stay in Blocks() and keep the group id they had, so the result has one entry
// for each block of the level and its index is the block's id.
std::vector<int> GroupIds(const CtcBoardModel& board) {
    std::vector<int> ids;
    for (const auto& block : board.Blocks()) ids.push_back(block->CombinedGroupId());
    return ids;
}

// Cat ids run on from the board's cats into the boxes' queues. The top row draws cats 0 to 3, the
// first box then holds 4 and 5 and the second 6 to 8.
TEST(CtcBoardModelTest, BuildsBlocksCatsAndBoxesWithIdsInLevelOrder) {
    CaptureCatLevelData level = DrawLevel({"rrrr", "....", "U  D"});
    // The level asks for another state here so that the Idle expected below can't come from a
    // default in the data.
    level.CatBoxes[0].State = CtcCatBoxState::SpawningCat;
    level.CatBoxes[0].Cats = {{{}, CtcColor::Red, CtcCatState::Idle}, {{}, CtcColor::Blue, CtcCatState::Idle}};
    level.CatBoxes[1].Cats.assign(3, CtcCat{{}, CtcColor::Green, CtcCatState::Idle});
    level.Blocks = {Block({{0, 1}}, CtcColor::Red)};
    const auto board = BuildBoard(level);

    ASSERT_EQ(board->Cats().size(), 4u);
    std::vector<int> queued;
    for (const auto& box : board->CatBoxes()) {
        EXPECT_EQ(box->State(), CtcCatBoxState::Idle) << "boxes start Idle whatever the file";
        for (const auto& cat : box->Queue()) queued.push_back(cat->Id);
    }
    EXPECT_EQ(queued, (std::vector<int>{4, 5, 6, 7, 8}));
    // An opening is the box's cell moved one step the way the box faces: U at (0, 0) opens on (0,
    // 1) and D at (3, 0) on (3, -1), which lies below the lowest row and is still reported.
    EXPECT_EQ(board->CatBoxes()[0]->OpeningCell(), (Vector2Int{0, 1}));
    EXPECT_EQ(board->CatBoxes()[1]->OpeningCell(), (Vector2Int{3, -1}));
    EXPECT_TRUE(board->IsCatBoxAt({3, 0}));
    board->GetBlockById(0)->Cells[0] = {1, 1};
    EXPECT_EQ(level.Blocks[0].Cells[0], (Vector2Int{0, 1})) << "the board moves its own copy";
}

// Extents are measured from the block's lowest x and y, here (2, 1). Column 2 holds y 1 to 3,
// which gives floor 0 and ceiling 2; column 3 holds just y 2, which gives 1 for both, and lies a
// shift of 1 from the left.
TEST(CtcBoardModelTest, ABlocksColumnsAndLockAreReadFromItsCells) {
    const CtcBlockModel ell = CtcBlockModel::FromLevelData(test::Locked(Block({{2, 1}, {2, 2}, {2, 3}, {3, 2}}, CtcColor::Red), CtcOrientation::Horizontal), 4);
    EXPECT_EQ(ell.Id, 4);
    EXPECT_EQ(ell.Width(), 2);
    EXPECT_EQ(ell.Height(), 3);
    EXPECT_EQ(ell.ShiftForIndex(3), 1);
    EXPECT_EQ(std::pair(ell.FloorForIndex(2), ell.CeilForIndex(2)), std::pair(0, 2));
    EXPECT_EQ(std::pair(ell.FloorForIndex(3), ell.CeilForIndex(3)), std::pair(1, 1));
    EXPECT_EQ(ell.LockedAxis(), CtcOrientation::Horizontal);
    EXPECT_FALSE(CtcBlockModel::FromLevelData(Block({{0, 0}}, CtcColor::Red), 0).HasAxisLock());
}

// A cat's or block's state decides whether it is seen, not its place in a list. Three cats share
// (2, 0) so that the lookup has to pass over the one being captured and then choose between two
// Idle ones.
TEST(CtcBoardModelTest, OccupancyCatsAndCapacityFollowTheStates) {
    CaptureCatLevelData level = DrawLevel({"...."});
    level.Cats = {{{2, 0}, CtcColor::Red, CtcCatState::BeingCaptured}, {{2, 0}, CtcColor::Blue, CtcCatState::Idle},
                  {{2, 0}, CtcColor::Green, CtcCatState::Idle}, {{3, 0}, CtcColor::Red, CtcCatState::Captured}};
    level.Blocks = {Block({{0, 0}}, CtcColor::Red, 1, 1), Block({{1, 0}}, CtcColor::Red, 3, 1)};
    const auto board = BuildBoard(level);
    const auto first = board->GetBlockById(0);
    const auto second = board->GetBlockById(1);

    std::shared_ptr<CtcCatModel> cat;
    ASSERT_TRUE(board->TryGetCatAt({2, 0}, cat));
    EXPECT_EQ(cat->Id, 1) << "the first Idle cat in list order";
    // A failed lookup also clears the output, so the cat found two lines earlier can't be mistaken
    // for this cell's.
    EXPECT_FALSE(board->TryGetCatAt({3, 0}, cat));
    EXPECT_EQ(cat, nullptr);
    EXPECT_TRUE(board->HasNonCapturedCatAt({2, 0}));
    EXPECT_FALSE(board->HasNonCapturedCatAt({3, 0}));

    // The return value says whether this call used up the last capacity: 3 to 2 gives false and
    // leaves the state alone, 1 to 0 gives true and moves the block to BeingDestroyed.
    EXPECT_FALSE(second->DecrementCapacity(1));
    EXPECT_EQ(second->Capacity(), 2);
    EXPECT_EQ(second->State(), CtcBlockState::Unselected);
    EXPECT_TRUE(first->DecrementCapacity(1));
    EXPECT_EQ(first->State(), CtcBlockState::BeingDestroyed);
    EXPECT_FALSE(board->IsOccupiedByBlock({0, 0}, nullptr)) << "a block being destroyed occupies nothing";
    // The block passed in is ignored, which lets a moving block ask about cells it covers itself.
    // The same cell is therefore occupied for the first block and free for the second.
    EXPECT_TRUE(board->IsOccupiedByBlock({1, 0}, first.get()));
    EXPECT_FALSE(board->IsOccupiedByBlock({1, 0}, second.get()));
    const ICollisionContext::BlockList except{second};
    EXPECT_FALSE(board->IsOccupiedByBlockExcept({1, 0}, &except));
    EXPECT_EQ(board->GetCombinedGroupMembers(1).size(), 2u) << "still a member while its destruction plays";
    first->MarkAsDestroyed();
    EXPECT_EQ(board->GetCombinedGroupMembers(1).size(), 1u);
    // Id 0 means no group, so asking for its members gives none instead of gathering the ungrouped
    // blocks.
    EXPECT_TRUE(board->GetCombinedGroupMembers(0).empty());
}

// Destroying a member splits its group by which survivors still touch. A survivor left alone gets
// id 0, one connected remainder keeps its id, and several connected parts get fresh ids.
TEST(CtcBoardModelTest, AGroupFallsApartAsItsDestroyedMemberDecides) {
    struct Case {
        const char* name;
        std::vector<CtcBlock> blocks;
        int destroyed;
        bool changed;
        // Expected ids in level order; the destroyed block's own entry keeps the old group id.
        std::vector<int> ids;
    };
    const CtcColor R = CtcColor::Red;
    const Case cases[] = {
        {"middle of a chain", {Block({{0, 0}}, R, 1, 1), Block({{1, 0}}, R, 1, 1), Block({{2, 0}}, R, 1, 1)}, 1, true, {0, 1, 0}},
        {"end of a chain", {Block({{0, 0}}, R, 1, 1), Block({{1, 0}}, R, 1, 1), Block({{2, 0}}, R, 1, 1)}, 0, false, {1, 1, 1}},
        {"one of a square",
         {Block({{0, 0}}, R, 1, 1), Block({{1, 0}}, R, 1, 1), Block({{0, 1}}, R, 1, 1), Block({{1, 1}}, R, 1, 1)}, 3, false, {1, 1, 1, 1}},
        {"two pairs, fresh ids past every id (a destroyed block's too)",
         {Block({{0, 0}}, R, 1, 2), Block({{1, 0}}, R, 1, 2), Block({{2, 0}}, R, 1, 2), Block({{3, 0}}, R, 1, 2), Block({{4, 0}}, R, 1, 2),
          Block({{0, 3}}, R, 1, 6)},
         2, true, {7, 7, 2, 8, 8, 6}},
        {"the last survivor", {Block({{0, 0}}, R, 1, 1), Block({{1, 0}}, R, 1, 1)}, 0, true, {1, 0}},
    };
    for (const Case& c : cases) {
        CaptureCatLevelData level = DrawLevel({".....", ".....", ".....", "....."});
        level.Blocks = c.blocks;
        const auto board = BuildBoard(level);
        // Comparing the name pointers works because c refers to the array's own element. Block 5
        // is destroyed beforehand, yet its group id 6 still counts as used, so the two pairs get 7
        // and 8.
        if (c.name == cases[3].name) board->GetBlockById(5)->MarkAsDestroyed();
        const auto gone = board->GetBlockById(c.destroyed);
        const int group = gone->CombinedGroupId();
        gone->MarkAsDestroyed();
        // The result is true just when a survivor's id changed, so losing the end of a chain or a
        // corner of a square gives false.
        EXPECT_EQ(board->SplitCombinedGroupAfterDestruction(group), c.changed) << c.name;
        EXPECT_EQ(GroupIds(*board), c.ids) << c.name;
    }
}

// Drawn along the row the blocks are 2, 0, 3, a gap, then 1. Starting at block 0 the walk reaches
// block 2; block 3 touches it but belongs to group 2, and block 1 shares the group but doesn't
// touch.
TEST(CtcBoardModelTest, TheConnectedComponentIsWhatMovesTogether) {
    CaptureCatLevelData level = DrawLevel({"....."});
    const CtcColor R = CtcColor::Red;
    level.Blocks = {Block({{1, 0}}, R, 1, 1), Block({{4, 0}}, R, 1, 1), Block({{0, 0}}, R, 1, 1), Block({{2, 0}}, R, 1, 2)};
    const auto board = BuildBoard(level);
    ICollisionContext::BlockList component;
    board->GetConnectedCombinedComponent(board->GetBlockById(0), component);
    ASSERT_EQ(component.size(), 2u) << "the far member and the other group stay";
    EXPECT_EQ(component[1]->Id, 2);
    // A null start empties the list as well, so members from an earlier call don't stay behind.
    board->GetConnectedCombinedComponent(nullptr, component);
    EXPECT_TRUE(component.empty());
}

// Messages are added after those already in the list, and groups are reported in the order the
// blocks first name them, so group 3 comes before group 2. One group can give several messages,
// each once.
TEST(CtcBoardModelTest, TheGroupValidatorNamesEachProblemOnce) {
    CaptureCatLevelData level = DrawLevel({".....", "....."});
    const CtcColor R = CtcColor::Red;
    level.Blocks = {Block({{0, 0}}, R, 1, 3),
                    test::Locked(Block({{0, 1}}, R, 1, 2), CtcOrientation::Vertical),
                    Block({{1, 1}}, R, 1, 2),
                    Block({{4, 0}}, R, 1, 2)};
    std::vector<std::string> errors{"earlier"};
    EXPECT_FALSE(CtcCombinedGroupValidator::Validate(&level, errors));
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "earlier",
                          "Combined group 3 has only 1 member(s); groups must have at least 2 members.",
                          "Combined group 2 contains block index 1 with an AxisLock gimmick; AxisLock is not allowed in combined groups.",
                          "Combined group 2 is not connected; members must touch via at least one shared cell edge.",
                      }));
    std::vector<std::string> none;
    // A null level counts as valid.
    EXPECT_TRUE(CtcCombinedGroupValidator::Validate(nullptr, none));

    struct Case {
        // These point into level.Blocks, which must not grow or be reassigned while the cases are
        // in use.
        std::vector<const CtcBlock*> blocks;
        const char* message;
    };
    // Each candidate breaks one rule alone: the locked pair touches, and the distant pair has no
    // lock. That last pair carries group ids 3 and 2, which draws no message of its own.
    for (const Case& c : {Case{{&level.Blocks[0]}, "Select at least 2 blocks."},
                          Case{{&level.Blocks[1], &level.Blocks[2]}, "AxisLock is not allowed in combined groups."},
                          Case{{&level.Blocks[0], &level.Blocks[3]}, "Blocks are not connected via shared cell edges."}}) {
        std::vector<std::string> candidateErrors;
        EXPECT_FALSE(CtcCombinedGroupValidator::ValidateGroupCandidate(&c.blocks, candidateErrors));
        EXPECT_EQ(candidateErrors, std::vector<std::string>{c.message});
    }
}

TEST(CtcBoardModelTest, SharedEdgesComeInPairAndCellOrder) {
    CaptureCatLevelData level = DrawLevel({"...", "..."});
    level.Blocks = {Block({{0, 0}, {0, 1}}, CtcColor::Red, 1, 1), Block({{1, 0}, {1, 1}}, CtcColor::Red, 1, 1), Block({{2, 1}}, CtcColor::Red, 1, 1)};
    const auto board = BuildBoard(level);
    // Starts with one blank entry; the count of 3 below shows that collecting replaces the list
    // instead of adding to it.
    std::vector<CtcGroupEdgeClassifier::SharedEdge> edges{{}};
    CtcGroupEdgeClassifier::CollectSharedEdges(board->GetCombinedGroupMembers(1), edges);
    ASSERT_EQ(edges.size(), 3u);
    // Blocks 0 and 1 touch along two rows and give two seams, blocks 1 and 2 give one at y 1, and
    // blocks 0 and 2 don't touch. The neighbours lie side by side, so no seam is horizontal.
    const std::vector<std::tuple<int, Vector2Int, int, Vector2Int>> expected{
        {0, {0, 0}, 1, {1, 0}}, {0, {0, 1}, 1, {1, 1}}, {1, {1, 1}, 2, {2, 1}}};
    for (std::size_t i = 0; i < edges.size(); ++i) {
        EXPECT_EQ(std::tuple(edges[i].OwnerA->Id, edges[i].CellA, edges[i].OwnerB->Id, edges[i].CellB), expected[i]) << i;
        EXPECT_FALSE(edges[i].IsHorizontalSeam());
    }
    CtcGroupEdgeClassifier::CollectSharedEdges({board->GetBlockById(0)}, edges);
    EXPECT_TRUE(edges.empty());

    // Lines are given by their end cells and measured in cells: (0, 0) to (0, 2) has length 3, not
    // 2.
    const std::vector<Vector2Int> ell{{0, 0}, {0, 1}, {0, 2}, {1, 0}};
    EXPECT_EQ(CtcCellUtils::FindLongestAxisLine(ell, CtcOrientation::Vertical), (std::pair<Vector2Int, Vector2Int>{{0, 0}, {0, 2}}));
    EXPECT_EQ(CtcCellUtils::FindLongestAxisLine(ell, CtcOrientation::Horizontal), (std::pair<Vector2Int, Vector2Int>{{0, 0}, {1, 0}}));
    EXPECT_EQ(CtcCellUtils::GetLongestAxisLineLength(ell, CtcOrientation::Vertical), 3);
}

}  // namespace
}  // namespace parlor::capturecat
