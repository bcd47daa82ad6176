#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Core/DepthFirstSearch.h"
#include "Game/Core/SearchLimit.h"
#include "Game/Core/SolverStatus.h"
#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

class CaptureCatLevelData;
class CtcBlockModel;
class CtcBoardModel;
class CtcBlockMovementCalculator;

// The exact search for a capture-cat level, on the game's own board model and movement
// calculator. A move is a drag: the block (with its connected group) slides `Cells` cells one
// `Step` at a time as the calculator allows; after each cell every Idle cat of a moved block's
// colour under it is taken, and a box whose opening it covers gives it its front cat when that
// matches. A drag ends early when a block's capacity is spent (then it is destroyed and its group
// split, as the destroy command does). A block released on an opening keeps taking the box's
// matching front cats, one every spawn interval: `Waits` counts them.
class CtcSolver {
public:
    using Status = SolverStatus;
    using Limit = SearchLimit;

    struct Move {
        std::int32_t Block = 0;
        // One of the eight neighbour steps.
        Vector2Int Step;
        std::int32_t Cells = 1;
        std::int32_t Waits = 0;
        friend bool operator==(const Move&, const Move&) = default;
    };

    using Result = DepthFirstSearchResult<Move>;

    // Which diagonal steps a drag may take: any whose cell the rules free (the proofs the shipped
    // levels' clocks are measured on), or only those whose two straight sides are free too, as a
    // finger's drag is held at a blocked side (what a play script can play).
    enum class Diagonals { AnyFree, BothSidesFree };

    // What one cell of a drag did.
    enum class StepOutcome {
        // The calculator refused the cell; nothing changed.
        Blocked,
        Moved,
        // A moved block spent its capacity: the drag is over.
        Spent,
    };

    // Solved, Unsolvable after every reachable board, or Unknown when a limit of `options` came first.
    static Result Solve(const CaptureCatLevelData& level, const DepthFirstSearchOptions& options = {}, Diagonals diagonals = Diagonals::AnyFree);
    static std::string_view StatusName(Status status) { return SolverStatusName(status); }

    // One cell of a drag of `blockId` on a live board, with its captures and spawns.
    static StepOutcome DragStep(CtcBoardModel& board, CtcBlockMovementCalculator& calculator, std::int32_t blockId, Vector2Int step,
                                Diagonals diagonals = Diagonals::AnyFree);
    // One spawn interval for a block at rest: each moved block on an opening takes that box's
    // front cat when it matches. False when none was taken.
    static bool Wait(CtcBoardModel& board, std::int32_t blockId, bool& spent);
    // The whole drag; false when the board refuses it (a cell blocked, the drag ended early, or a
    // different number of waits than the box gives).
    static bool PlayDrag(CtcBoardModel& board, CtcBlockMovementCalculator& calculator, const Move& move, Diagonals diagonals = Diagonals::AnyFree);

    // "block:dx,dy*cells" with "+waits" when there are any, moves separated by spaces.
    static std::string MovesText(const std::vector<Move>& moves);
    // Spawn intervals waited in all.
    static int Waits(const std::vector<Move>& moves);

    // The drags of a solve with BothSidesFree as play-script steps, one a cell: "drag
    // id:CtcCell:x.y id:CtcCell:x'.y'" from the dragged block's first cell to its next, and a wait
    // of `spawnFrames` (plus a margin) for the cats a box is waited for. Replayed on the level's
    // board, so the cells are where the block is; empty when the board refuses a drag.
    // Frames a script waits after the drag that spends a block, for its destruction to play.
    static constexpr int DestructionFrames = 40;
    static std::string PlayScriptDrags(const CaptureCatLevelData& level, const std::vector<Move>& moves, int spawnFrames);
};

}  // namespace parlor::capturecat
