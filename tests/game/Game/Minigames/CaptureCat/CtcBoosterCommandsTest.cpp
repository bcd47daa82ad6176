/*
 * Runs the balloon and magnet booster commands against real boards, without widgets, and checks
 * which targets they offer, why they refuse and what they leave behind. CanExecute does the
 * choosing: its status carries the refusal text, the offered targets or the chosen block and cats,
 * and Execute then applies that choice. Both need the level clock running, so tests that expect
 * acceptance call SetUpLevel and then StartClock first. A block filled by a booster is destroyed
 * within the same Execute, so the results can be read straight after it with no frames run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CtcCommandFixture.h"
#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/Commands/DestroyBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPBalloonBoosterCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetBoosterCommand.h"

namespace parlor::capturecat {
namespace {

using test::Block;
using test::DrawLevel;
using test::R;
using test::B;

class CtcBoosterCommandsTest : public test::CtcCommandTest {
protected:
    // A null cat gives the command null data, which is how a booster is asked for its list of
    // targets instead of being used on one.
    ZKPBalloonBoosterCommand& Balloon(std::shared_ptr<CtcCatModel> cat) {
        return ZKPBalloonBoosterCommandExtensions::GetZKPBalloonBoosterCommand(
            Commands(), cat ? std::make_shared<ZKPBalloonBoosterAdditionalData>(std::move(cat)) : nullptr);
    }
    // As with the balloon, a null block asks for the list of targets.
    ZKPMagnetBoosterCommand& Magnet(std::shared_ptr<CtcBlockModel> block) {
        return ZKPMagnetBoosterCommandExtensions::GetZKPMagnetBoosterCommand(
            Commands(), block ? std::make_shared<ZKPMagnetBoosterAdditionalData>(std::move(block)) : nullptr);
    }
    // Returns the status whether or not the command accepts, because a refusal's reason and target
    // list are read from it too.
    template <class T>
    static std::shared_ptr<const typename T::Status> Check(T& command, bool& accepted) {
        std::shared_ptr<const typename T::Status> status;
        accepted = command.CanExecute(status, true);
        return status;
    }
    static std::vector<int> QueueIds(const CtcCatBoxModel& box) {
        std::vector<int> ids;
        for (const auto& cat : box.Queue()) ids.push_back(cat->Id);
        return ids;
    }
};

// One block with capacity 1 wins at any distance, as filling it finishes it. With several such
// blocks, or none, the nearest matching block wins and the earlier in the list on a tie. Distances
// are squared: from (0, 0), x 5 counts 25, and both (0, 2) and (2, 0) count 4.
TEST_F(CtcBoosterCommandsTest, TheBalloonPicksTheLoneLastCapacityBlockElseTheNearest) {
    struct Case {
        const char* name;
        std::vector<CtcBlock> blocks;
        int expected;
    };
    // The red cat stands at (0, 0).
    const Case cases[] = {
        {"capacity 3 at distance 1 against capacity 1 at 25", {Block({{1, 0}}, R, 3), Block({{5, 0}}, R, 1)}, 1},
        {"two of capacity 1: the nearer", {Block({{5, 0}}, R, 1), Block({{2, 0}}, R, 1)}, 1},
        {"two of capacity 1 as near: the first", {Block({{0, 2}}, R, 1), Block({{2, 0}}, R, 1)}, 0},
        {"another colour is no candidate", {Block({{1, 0}}, B, 1), Block({{4, 0}}, R, 2)}, 1},
        {"none", {Block({{1, 0}}, B, 1)}, ZKPBalloonBoosterCommand::InvalidBlockId},
    };
    // FindBlockFor is static and needs just a board and a cat, so these cases run without a level
    // clock or a command.
    for (const Case& c : cases) {
        CaptureCatLevelData level = DrawLevel({"......", "......", "r....."});
        level.Blocks = c.blocks;
        const auto board = test::BuildBoard(level);
        EXPECT_EQ(ZKPBalloonBoosterCommand::FindBlockFor(*board, *board->Cats()[0]), c.expected) << c.name;
    }
}

// The checks run in order: the clock first, then whether a target was given, then whether that
// target will do. A refusal for a missing target has an empty reason and sets
// RequiresBoosterParameters, which is how a caller tells "pick one" from "not possible".
TEST_F(CtcBoosterCommandsTest, BoostersListTheirTargetsFirstAndWaitForTheClock) {
    CaptureCatLevelData level = DrawLevel({"r.b..L"});
    level.TimeLimit = 60;
    level.CatBoxes[0].Cats = {{{}, R, CtcCatState::Idle}};
    level.Blocks = {Block({{1, 0}}, R, 2), Block({{3, 0}}, B, 1), Block({{4, 0}}, CtcColor::Green, 1)};
    SetUpLevel(level);
    bool accepted = true;
    auto status = Check(Balloon(nullptr), accepted);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(status->ReasonMessage, "Level timer not started");
    EXPECT_FALSE(status->RequiresBoosterParameters);
    EXPECT_EQ(Check(Magnet(nullptr), accepted)->ReasonMessage, "Level timer not started");

    StartClock(30);
    status = Check(Balloon(nullptr), accepted);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(status->ReasonMessage, "");
    EXPECT_TRUE(status->RequiresBoosterParameters);
    // A box offers its front cat alone; cats queued behind it can't be picked for the balloon.
    EXPECT_EQ(status->GameItemModels.size(), 3u) << "two free cats and the box's front";
    const auto magnet = Check(Magnet(nullptr), accepted);
    EXPECT_TRUE(magnet->RequiresBoosterParameters);
    EXPECT_EQ(magnet->GameItemModels, (IBoosterStatus::GameItemSet{Board().GetBlockById(0), Board().GetBlockById(1)}))
        << "a green block with no green cat anywhere is not offered";
    const auto green = Check(Magnet(Board().GetBlockById(2)), accepted);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(green->ReasonMessage, "Block id 2 has no cat of its colour to take");
    // Using up the blue block's single capacity puts it in BeingDestroyed, which rules it out for
    // the magnet here and for the blue cat's balloon below.
    Board().GetBlockById(1)->DecrementCapacity(1);
    EXPECT_EQ(Check(Magnet(Board().GetBlockById(1)), accepted)->ReasonMessage, "Block id 1 is not correct");
    Board().Cats()[0]->BeginCapture();
    EXPECT_EQ(Check(Balloon(Board().Cats()[0]), accepted)->ReasonMessage, "Cat id 0 is not valid for selection");
    // Cat 1 is itself a valid pick, but the one blue block is already going, so the refusal comes
    // from the search for a block.
    EXPECT_EQ(Check(Balloon(Board().Cats()[1]), accepted)->ReasonMessage, "No suitable block found for cat 1");
}

// The red block has capacity 1 and belongs to a group of three, so one balloon fills it, destroys
// it and makes the group check whether it must split.
TEST_F(CtcBoosterCommandsTest, TheBalloonTakesABoxFrontStraightIntoItsBlockAndFillingItDestroysIt) {
    CaptureCatLevelData level = DrawLevel({".....L", "......"});
    level.TimeLimit = 60;
    level.CatBoxes[0].Cats = {{{}, R, CtcCatState::Idle}, {{}, B, CtcCatState::Idle}};
    level.Blocks = {Block({{0, 0}}, R, 1, 1), Block({{1, 0}}, B, 1, 1), Block({{2, 0}}, B, 1, 1)};
    SetUpLevel(level);
    StartClock(30);
    const auto box = Board().CatBoxes()[0];
    const auto front = box->Queue().front();
    bool accepted = false;
    // One entry per callback, so comparing with {true} shows both that the callback ran once and
    // that a destroy result was among the command's descendants.
    std::vector<bool> destroyedByIt;
    auto& balloon = Balloon(front);
    const auto status = Check(balloon, accepted);
    ASSERT_TRUE(accepted) << status->ReasonMessage;
    EXPECT_TRUE(status->IsFromCatBox());
    // The target block is settled during the check, before Execute, so a caller can show it
    // beforehand.
    EXPECT_EQ(status->TargetBlockId, 0);
    balloon.Execute([&](const ZKPBalloonBoosterCommand::Result&, const CommandContext& context) {
        destroyedByIt.push_back(std::ranges::any_of(context.DescendentResults, [](const auto& r) { return dynamic_cast<const DestroyBlockCommand::Result*>(r.get()) != nullptr; }));
    });
    EXPECT_EQ(front->State(), CtcCatState::Captured);
    EXPECT_EQ(QueueIds(*box), (std::vector<int>{1})) << "the front leaves its queue";
    EXPECT_EQ(Board().GetCat(*front), nullptr) << "and never joins the board's cats";
    EXPECT_EQ(Board().GetBlockById(0)->State(), CtcBlockState::Destroyed) << "filled, destroyed at once";
    // Blocks 1 and 2 still touch at x 1 and 2, so they stay one group under the old id.
    EXPECT_EQ(Board().GetBlockById(1)->CombinedGroupId(), 1) << "the pair left keeps its group";
    EXPECT_EQ(destroyedByIt, (std::vector<bool>{true}));
}

// Capacity 3 is met from the board's red cat, the box's red front and then the first red deeper in
// the queue. The blue cat between them is passed over and stays.
TEST_F(CtcBoosterCommandsTest, TheMagnetTakesVisibleCatsNearestFirstThenCatsBehindTheFronts) {
    CaptureCatLevelData level = DrawLevel({"r....L", "......"});
    level.TimeLimit = 60;
    level.CatBoxes[0].Cats = {{{}, R, CtcCatState::Idle}, {{}, B, CtcCatState::Idle}, {{}, R, CtcCatState::Idle}, {{}, R, CtcCatState::Idle}};
    level.Blocks = {Block({{2, 0}}, R, 3)};
    SetUpLevel(level);
    StartClock(30);
    const auto box = Board().CatBoxes()[0];
    bool accepted = false;
    auto& magnet = Magnet(Board().GetBlockById(0));
    const auto status = Check(magnet, accepted);
    ASSERT_TRUE(accepted) << status->ReasonMessage;
    ASSERT_EQ(status->CapturedCats.size(), 3u);
    EXPECT_EQ(status->CapturedCats[0].CatModel, Board().Cats()[0]);
    EXPECT_FALSE(status->CapturedCats[0].IsCatBox());
    // The queue is still whole here, because the check chooses cats without removing them; index 2
    // is therefore the red behind the blue one.
    EXPECT_EQ(status->CapturedCats[1].CatModel, box->Queue()[0]);
    EXPECT_EQ(status->CapturedCats[1].Position, box->Position);
    EXPECT_EQ(status->CapturedCats[2].CatModel, box->Queue()[2]) << "the first red behind the front";
    magnet.Execute();
    std::vector<CtcColor> left;
    for (const auto& cat : box->Queue()) left.push_back(cat->Color);
    // The first and third cats left, so blue and the last red move up in their old order. The
    // fourth red stays because the block was already full.
    EXPECT_EQ(left, (std::vector<CtcColor>{B, R}));
    EXPECT_EQ(Board().Cats()[0]->State(), CtcCatState::Captured);
    EXPECT_EQ(Board().GetBlockById(0)->State(), CtcBlockState::Destroyed);

    CaptureCatLevelData five = DrawLevel({"r.r.r.", "......", "...r.r"});
    five.TimeLimit = 60;
    five.Blocks = {Block({{3, 1}}, R, 2)};
    // Setting up a second level replaces the board, so Board() and block id 0 now mean the block
    // at (3, 1).
    SetUpLevel(five);
    StartClock(30);
    const auto two = Check(Magnet(Board().GetBlockById(0)), accepted);
    ASSERT_TRUE(accepted);
    ASSERT_EQ(two->CapturedCats.size(), 2u);
    // The block's centre is (3.5, 1.5): (4, 2) is nearest, then (2, 2) and (3, 0) as near, the
    // first listed first.
    EXPECT_EQ(two->CapturedCats[0].CatModel->Position, (Vector2Int{4, 2}));
    // Squared distances from (3.5, 1.5) are 0.5 for (4, 2) and 2.5 for both (2, 2) and (3, 0); the
    // cat drawn in the upper row has the lower id and wins the tie.
    EXPECT_EQ(two->CapturedCats[1].CatModel->Position, (Vector2Int{2, 2}));
}

}  // namespace
}  // namespace parlor::capturecat
