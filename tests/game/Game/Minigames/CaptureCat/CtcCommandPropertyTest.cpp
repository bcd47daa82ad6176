/*
 * Plays random commands against randomly built levels and checks the board model after each step.
 * A round sets up a level, notes the starting number of free cats and the total capacity, then
 * tries 120 steps, running a command only if it says it can execute. The checks compare the board
 * with those starting numbers and with the furthest state seen for each block and cat.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "CtcCommandFixture.h"
#include "CtcRandomLevel.h"
#include "Game/Minigames/CaptureCat/Commands/AddExtraTimeCommand.h"
#include "Game/Minigames/CaptureCat/Commands/CaptureCatCommand.h"
#include "Game/Minigames/CaptureCat/Commands/DeselectBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/DestroyBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/MoveBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/SelectBlockCommand.h"
#include "Game/Minigames/CaptureCat/Commands/SpawnCatCommand.h"
#include "Game/Minigames/CaptureCat/Commands/UpdateTimerCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPBalloonBoosterCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetBoosterCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeEndedCommand.h"

namespace parlor::capturecat {
namespace {

// Folds the states into three ranks that may only grow. All states other than the two destruction
// ones share rank 0, so a block can be selected and deselected freely without seeming to go back.
int Rank(CtcBlockState state) { return state == CtcBlockState::BeingDestroyed ? 1 : state == CtcBlockState::Destroyed ? 2 : 0; }
// The same for cats; rank 0 also defines a free cat in FreeCats.
int Rank(CtcCatState state) { return state == CtcCatState::BeingCaptured ? 1 : state == CtcCatState::Captured ? 2 : 0; }

template <class TCommand>
void RunIfLegal(TCommand& command) {
    // A refused command is simply skipped, so a step may change nothing and still be checked.
    if (command.CanExecute()) command.Execute();
}

class CtcCommandPropertyTest : public test::CtcCommandTest {
protected:
    // Cats not yet taken: free on the board or waiting in a box.
    int FreeCats() {
        int free = 0;
        for (const auto& cat : Board().Cats()) free += Rank(cat->State()) == 0;
        // Waiting cats are counted too, so one that moves from a box to the board leaves the total
        // unchanged.
        for (const auto& box : Board().CatBoxes()) free += box->RemainingCount();
        return free;
    }
    int Capacity() {
        int capacity = 0;
        // Gone blocks are not filtered out, so whatever capacity they still report stays in the
        // sum.
        for (const auto& block : Board().Blocks()) capacity += block->Capacity();
        return capacity;
    }
};

// Random legal command sequences on random boards: every state only moves forward, every cat
// taken costs one unit of capacity, live blocks never overlap, and no level is both solved and
// failed.
TEST_F(CtcCommandPropertyTest, RandomLegalSequencesKeepTheBoardsInvariants) {
    // The fixed seed makes a failing round and step repeat on the next run with the same standard
    // library.
    std::mt19937 rng(91);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const auto seconds = [](int s) { return std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::seconds(s)); };
    for (int round = 0; round < 40; ++round) {
        CaptureCatLevelData level = test::RandomLevel(rng);
        level.TimeLimit = 60;
        // Without blocks the pick below would get the range 0 to -1, which the distribution does
        // not allow. Such rounds are dropped, not replaced.
        if (level.Blocks.empty()) continue;
        SetUpLevel(level);
        StartClock(60);
        CommandService& commands = Commands();
        auto calculator = std::make_shared<CtcBlockMovementCalculator>();
        // Both numbers must be taken before the first step, as the capacity check measures against
        // them.
        const int cats = FreeCats();
        const int budget = Capacity();
        // Keyed by model address, so blocks and cats share one map. It is new for each round
        // because a later level's models may reuse an address; a first lookup starts at rank 0.
        std::map<const void*, int> ranks;
        for (int step = 0; step < 120; ++step) {
            SCOPED_TRACE(testing::Message() << "round " << round << " step " << step);
            const int blockCount = static_cast<int>(Board().Blocks().size());
            // The number serves as a block id, which relies on ids running from 0 to the count
            // minus 1. Blocks already gone can be picked too.
            const int block = pick(0, blockCount - 1);
            const int catCount = static_cast<int>(Board().Cats().size());
            // Both ends of the range count, giving twelve values. Moves own two of them and so
            // come up twice as often as the other kinds; default is reached only by 11.
            switch (pick(0, 11)) {
                case 0: RunIfLegal(SelectBlockCommandExtensions::GetSelectBlockCommand(commands, block)); break;
                case 1: RunIfLegal(DeselectBlockCommandExtensions::GetDeselectBlockCommand(commands, block)); break;
                case 2:
                case 3: {
                    const auto model = Board().GetBlockById(block);
                    std::vector<Vector2Int> cells = model->Cells;
                    const Vector2Int delta{pick(-3, 3), pick(-3, 3)};
                    // The whole shape shifts by one delta. Cells (0, 0) and (1, 0) with delta (2,
                    // -1) become (2, -1) and (3, -1); whether such a target is legal is left to
                    // the command.
                    for (Vector2Int& cell : cells) cell = {cell.x + delta.x, cell.y + delta.y};
                    RunIfLegal(MoveBlockCommandExtensions::GetMoveBlockCommand(commands, block, std::make_shared<const std::vector<Vector2Int>>(cells),
                                                                               calculator));
                    break;
                }
                case 4:
                    // The guard keeps the pick's upper bound from falling to -1.
                    if (catCount > 0) RunIfLegal(CaptureCatCommandExtensions::GetCaptureCatCommand(commands, block, pick(0, catCount - 1)));
                    break;
                case 5:
                    if (!Board().CatBoxes().empty())
                        RunIfLegal(SpawnCatCommandExtensions::GetSpawnCatCommand(commands, pick(0, static_cast<int>(Board().CatBoxes().size()) - 1), block));
                    break;
                case 6: RunIfLegal(DestroyBlockCommandExtensions::GetDestroyBlockCommand(commands, block)); break;
                case 7: {
                    // Asked without a cat, the command is used only for its status, which lists
                    // the items it could take. One of them is then picked for a second command
                    // that may really run.
                    auto& first = ZKPBalloonBoosterCommandExtensions::GetZKPBalloonBoosterCommand(commands, nullptr);
                    std::shared_ptr<const ZKPBalloonBoosterCommand::Status> status;
                    first.CanExecute(status, true);
                    if (status->GameItemModels.empty()) break;
                    auto it = status->GameItemModels.begin();
                    std::advance(it, pick(0, static_cast<int>(status->GameItemModels.size()) - 1));
                    // The status hands out const base models, while the booster data takes a
                    // mutable cat, hence the two casts.
                    auto cat = std::const_pointer_cast<CtcCatModel>(std::dynamic_pointer_cast<const CtcCatModel>(*it));
                    RunIfLegal(ZKPBalloonBoosterCommandExtensions::GetZKPBalloonBoosterCommand(
                        commands, std::make_shared<ZKPBalloonBoosterAdditionalData>(cat)));
                    break;
                }
                case 8:
                    RunIfLegal(ZKPMagnetBoosterCommandExtensions::GetZKPMagnetBoosterCommand(
                        commands, std::make_shared<ZKPMagnetBoosterAdditionalData>(Board().GetBlockById(block))));
                    break;
                case 9:
                    // The range includes -1 and 0, so non-positive values are tried as well. The
                    // end of the freeze is attempted in the same step, and the checks below see
                    // the result of both.
                    RunIfLegal(ZKPTimeFreezeCommandExtensions::GetZKPTimeFreezeCommand(commands, pick(-1, 10)));
                    RunIfLegal(ZKPTimeFreezeEndedCommandExtensions::GetZKPTimeFreezeEndedCommand(commands));
                    break;
                // Each time is picked afresh, so the clock may jump up as well as down, and 0 is
                // among the values.
                case 10: RunIfLegal(UpdateTimerCommandExtensions::GetUpdateTimerCommand(commands, seconds(pick(0, 60)))); break;
                default: RunIfLegal(AddExtraTimeCommandExtensions::GetAddExtraTimeCommand(commands, static_cast<float>(pick(0, 15)))); break;
            }
            for (const auto& each : Board().Blocks()) {
                int& seen = ranks[each.get()];
                // Staying at a rank or skipping one, from 0 straight to 2, is fine; only a drop
                // fails.
                ASSERT_GE(Rank(each->State()), seen) << "block " << each->Id << " went back";
                seen = Rank(each->State());
                ASSERT_GE(each->Capacity(), 0);
            }
            for (const auto& cat : Board().Cats()) {
                int& seen = ranks[cat.get()];
                ASSERT_GE(Rank(cat->State()), seen) << "cat " << cat->Id << " went back";
                seen = Rank(cat->State());
            }
            // Starting with 5 cats and capacity 8, two taken cats leave 3 free and capacity 6, and
            // 6 + (5 - 3) is 8 again.
            ASSERT_EQ(Capacity() + (cats - FreeCats()), budget) << "each cat taken costs one unit of capacity";
            std::set<Vector2Int> covered;
            for (const auto& each : Board().Blocks()) {
                // A gone block still lists its cells, and a live block may have moved onto them.
                if (each->IsGone()) continue;
                for (Vector2Int cell : each->Cells) {
                    // The insert reports false when the cell is already in the set, which means
                    // another live block, or the same one twice, covers it.
                    ASSERT_TRUE(covered.insert(cell).second) << "two live blocks on one cell";
                }
            }
            // Neither being true is the normal case while the level is still in play.
            ASSERT_FALSE(Container()->IsLevelSolved() && Container()->IsLevelFailed());
        }
    }
}

}  // namespace
}  // namespace parlor::capturecat
