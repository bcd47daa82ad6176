#pragma once

#include <vector>

#include "Utilities/Vector2Int.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace parlor::arrowsaway {

class ARALineWidget;

// The frame-by-frame motions of an arrow line, one world unit a cell: the growth that draws it
// in, the launch flight, the bump into a blocker and the way back. Each frame step sets the moved
// points, moves the head by its share of a cell and waits for the next frame; motion is counted
// in frames per cell and speeds up on long paths. Points are relative to the line's head cell.
class ARALineMotion {
public:
    using Points = std::vector<engine::Vector3>;

    // f on a path of `length` cells so far: 0, -1, -2, -3 or -4 frames from 10, 25, 35 and 40
    // cells on, never above startingValue nor below 1.
    static int TryIncreaseFramesPerCell(int startingValue, int length);
    // |target - head| in cells along both axes.
    static int GetStepsCount(const ARALineWidget& line, Vector2Int target);

    static engine::Task<void> Grow(ARALineWidget& line);
    static engine::Task<void> Launch(ARALineWidget& line);
    static engine::Task<Points> Bump(ARALineWidget& line, Vector2Int target);
    static engine::Task<void> Return(ARALineWidget& line, Vector2Int target, Points currentPos);

private:
    // One cell of the head going ahead while the tail follows the path to the next corner, where
    // it is dropped; `storeTail` keeps its arrival in `pos`.
    static engine::Task<void> SnakeCell(ARALineWidget& line, Points& pos, int framesPerOneCell, bool storeTail);
    // One cell of a two-point line along `direction`.
    static engine::Task<void> StraightCell(ARALineWidget& line, Points& pos, engine::Vector3 direction, int framesPerOneCell);
    static engine::Task<int> MakeLineStraight(ARALineWidget& line, Points& pos, int framesPerOneCell, int pathLength);
    static engine::Task<int> MoveStraightLine(ARALineWidget& line, int steps, Points& pos, int framesPerOneCell, int pathLength);
    static engine::Task<int> MoveLine(ARALineWidget& line, int steps, Points& pos, int framesPerOneCell, int pathLength);
    static engine::Task<void> LineMinorMove(ARALineWidget& line, Points& pos, int framesPerOneCell, int framesLeft, bool isRewind);
    static engine::Task<void> ReverseMoveStraightLine(ARALineWidget& line, int steps, Points& pos, int framesPerOneCell);
    static engine::Task<void> ReverseMoveLine(ARALineWidget& line, int totalSteps, Points& currentPos, const Points& initialPos,
                                              int framesPerOneCell);
};

}  // namespace parlor::arrowsaway
