/*
 * Works out how far a block, or a group moving as one, can slide over the grid. The public
 * calculations reduce both cases to a list of start cells with colours and hand it to Walk, or to
 * SafeStop when the move must not end on an uncaptured cat. Both try whole-cell offsets one by one
 * through OffsetPasses, which asks CellPasses about each cell. Scratch buffers are members reused
 * between calls, so one instance must run one calculation at a time.
 */
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Game/Minigames/CaptureCat/Models/CtcBlockModel.h"
#include "Game/Minigames/CaptureCat/Models/CtcCatModel.h"
#include "Game/Minigames/CaptureCat/Models/ICollisionContext.h"

namespace parlor::capturecat {

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

// Gives the offset after step i of n along a straight line. For delta (4, 2) and n = 4 the steps
// are (1, 0), (2, 1), (3, 2), (4, 2), as 0.5 rounds to 0 and 1.5 to 2. `n` must not be zero.
Vector2Int CtcBlockMovementCalculator::PathStep(Vector2Int delta, std::int32_t i, std::int32_t n) {
    // nearbyint rounds halves to even in the default rounding mode.
    const float fx = static_cast<float>(delta.x * i) / static_cast<float>(n);
    const float fy = static_cast<float>(delta.y * i) / static_cast<float>(n);
    return {static_cast<int>(std::nearbyint(fx)), static_cast<int>(std::nearbyint(fy))};
}

bool CtcBlockMovementCalculator::CellPasses(Vector2Int cell, CtcColor color, const ICollisionContext& context, const CtcBlockModel* single,
                                            const BlockList* group) const {
    if (!context.IsFloor(cell)) return false;
    // The mover itself is left out of the test, since its shifted cells may overlap the ones it
    // still occupies.
    if (group ? context.IsOccupiedByBlockExcept(cell, group) : context.IsOccupiedByBlock(cell, single)) return false;
    if (context.IsCatBoxAt(cell)) return false;
    std::shared_ptr<CtcCatModel> cat;
    // A cat blocks only a cell of another colour; a block may slide over cats of its own.
    return !context.TryGetCatAt(cell, cat) || cat->Color == color;
}

bool CtcBlockMovementCalculator::CanMoveStep(std::span<const Vector2Int> targetCells, const CtcBlockModel& movingBlock,
                                             const ICollisionContext& context) const {
    // Takes final cells, not offsets; an empty list passes.
    return std::ranges::all_of(targetCells, [&](Vector2Int cell) { return CellPasses(cell, movingBlock.Color, context, &movingBlock, nullptr); });
}

// Tests only the cells at `direction`, not those on the way: (0, 3) looks three cells up and
// nowhere between.
bool CtcBlockMovementCalculator::CanMoveInDirection(const CtcBlockModel& block, Vector2Int direction, const ICollisionContext& context) {
    const CtcColor color = block.Color;
    return OffsetPasses(block.Cells, std::span<const CtcColor>(&color, 1), direction, context, &block, nullptr);
}

bool CtcBlockMovementCalculator::OffsetPasses(std::span<const Vector2Int> start, std::span<const CtcColor> colors, Vector2Int offset,
                                              const ICollisionContext& context, const CtcBlockModel* single, const BlockList* group) {
    std::vector<Vector2Int>& shifted = group ? _groupOffsetCellsBuffer : _offsetCellsBuffer;
    // The buffer only grows and may hold old cells past the end, so the loops count by `start`.
    if (shifted.size() < start.size()) shifted.resize(start.size());
    for (std::size_t i = 0; i < start.size(); ++i) shifted[i] = {start[i].x + offset.x, start[i].y + offset.y};
    for (std::size_t i = 0; i < start.size(); ++i)
        // A single block has one colour; a group's cells each take their owner's.
        if (!CellPasses(shifted[i], colors[colors.size() == 1 ? 0 : i], context, single, group)) return false;
    return true;
}

bool CtcBlockMovementCalculator::OffsetHasCat(std::span<const Vector2Int> start, Vector2Int offset, const ICollisionContext& context) const {
    return std::ranges::any_of(start, [&](Vector2Int cell) { return context.HasNonCapturedCatAt({cell.x + offset.x, cell.y + offset.y}); });
}

// Returns the last offset that passed, with true if the path was cut short. For delta (3, 0) with
// the third step blocked that is (2, 0) and true; if the first step is blocked it is (0, 0) and
// true. With `safe`, an uncaptured cat under any cell also stops the walk, whatever its colour.
MovementResult CtcBlockMovementCalculator::Walk(std::span<const Vector2Int> start, std::span<const CtcColor> colors, Vector2Int delta,
                                                const ICollisionContext& context, const CtcBlockModel* single, const BlockList* group, bool safe) {
    if (delta == Vector2Int{}) return MovementResult::NoMovement();
    // The longer axis sets the step count, so neither axis moves more than one cell a step.
    const std::int32_t n = std::max(std::abs(delta.x), std::abs(delta.y));
    Vector2Int last{};
    for (std::int32_t i = 1; i <= n; ++i) {
        const Vector2Int offset = PathStep(delta, i, n);
        if (!OffsetPasses(start, colors, offset, context, single, group) || (safe && OffsetHasCat(start, offset, context))) return {last, true};
        last = offset;
    }
    return {delta, false};
}

MovementResult CtcBlockMovementCalculator::SafeStop(std::span<const Vector2Int> start, std::span<const CtcColor> colors, Vector2Int delta,
                                                    const ICollisionContext& context, const CtcBlockModel* single, const BlockList* group,
                                                    std::int32_t maxBackoffSteps) {
    // Starting clear of cats, the move is a plain safe walk. Otherwise the code below ignores the
    // wanted distance and retreats.
    if (!OffsetHasCat(start, {}, context)) return Walk(start, colors, delta, context, single, group, true);
    // One cell against the movement on each axis: delta (3, -1) retreats by (-1, 1) a step.
    const Vector2Int back{-Sign(delta.x), -Sign(delta.y)};
    if (back == Vector2Int{}) return MovementResult::Blocked();
    for (std::int32_t i = 1; i <= maxBackoffSteps; ++i) {
        const Vector2Int offset{back.x * i, back.y * i};
        // A retreat can't jump an obstacle, so the first blocked offset ends the search.
        if (!OffsetPasses(start, colors, offset, context, single, group)) break;
        if (!OffsetHasCat(start, offset, context)) return {offset, false};
    }
    return MovementResult::Blocked();
}

// The walk starts from `startCells`, which may differ from the block's own cells; the block is
// still ignored as an obstacle.
MovementResult CtcBlockMovementCalculator::CalculateMovement(const CtcBlockModel& block, std::span<const Vector2Int> startCells, Vector2Int desiredDelta,
                                                             const ICollisionContext& context) {
    const CtcColor color = block.Color;
    return Walk(startCells, std::span<const CtcColor>(&color, 1), desiredDelta, context, &block, nullptr, false);
}

MovementResult CtcBlockMovementCalculator::CalculateMovementSafeStop(const CtcBlockModel& block, std::span<const Vector2Int> startCells,
                                                                     Vector2Int desiredDelta, const ICollisionContext& context,
                                                                     std::int32_t maxBackoffSteps) {
    const CtcColor color = block.Color;
    return SafeStop(startCells, std::span<const CtcColor>(&color, 1), desiredDelta, context, &block, nullptr, maxBackoffSteps);
}

// Lays the members' cells end to end with a colour for each: members of 2 and 3 cells fill entries
// 0-1 and 2-4 and return 5. Callers must use that count, as the buffers may be longer. Members
// must not be null.
std::size_t CtcBlockMovementCalculator::GatherGroup(const BlockList& members) {
    std::size_t count = 0;
    for (const auto& member : members) count += member->Cells.size();
    if (_groupStartCellsBuffer.size() < count) {
        _groupStartCellsBuffer.resize(count);
        _groupOffsetCellsBuffer.resize(count);
        _groupColorsBuffer.resize(count);
    }
    std::size_t at = 0;
    for (const auto& member : members)
        for (Vector2Int cell : member->Cells) {
            _groupStartCellsBuffer[at] = cell;
            _groupColorsBuffer[at++] = member->Color;
        }
    return count;
}

MovementResult CtcBlockMovementCalculator::CalculateGroupMovement(const BlockList* groupMembers, Vector2Int desiredDelta,
                                                                  const ICollisionContext& context) {
    if (!groupMembers || groupMembers->empty() || desiredDelta == Vector2Int{}) return MovementResult::NoMovement();
    const std::size_t count = GatherGroup(*groupMembers);
    return Walk(std::span<const Vector2Int>(_groupStartCellsBuffer.data(), count), std::span<const CtcColor>(_groupColorsBuffer.data(), count),
                desiredDelta, context, nullptr, groupMembers, false);
}

MovementResult CtcBlockMovementCalculator::CalculateGroupMovementSafeStop(const BlockList* groupMembers, Vector2Int desiredDelta,
                                                                          const ICollisionContext& context, std::int32_t maxBackoffSteps) {
    // A zero delta isn't turned away here: SafeStop answers Blocked if the group stands on an
    // uncaptured cat.
    if (!groupMembers || groupMembers->empty()) return MovementResult::NoMovement();
    const std::size_t count = GatherGroup(*groupMembers);
    return SafeStop(std::span<const Vector2Int>(_groupStartCellsBuffer.data(), count), std::span<const CtcColor>(_groupColorsBuffer.data(), count),
                    desiredDelta, context, nullptr, groupMembers, maxBackoffSteps);
}

float CtcBlockMovementCalculator::CalculateOverlapPercentage(engine::Vector2 blockCellWorldPos, engine::Vector2 catCellWorldPos, float cellSize) {
    if (cellSize <= 0) return 0;
    const float overlapX = std::max(0.0f, cellSize - std::fabs(blockCellWorldPos.x - catCellWorldPos.x));
    const float overlapY = std::max(0.0f, cellSize - std::fabs(blockCellWorldPos.y - catCellWorldPos.y));
    // The smaller axis overlap as a share of the cell, not the shared area. With cell size 1 and
    // centres 0.25 and 0.5 apart, the overlaps are 0.75 and 0.5, giving 0.5.
    return std::min(overlapX, overlapY) / cellSize;
}

// Drops movement across the locked axis: (3, 2) becomes (0, 2) when vertical and (3, 0) otherwise.
Vector2Int CtcBlockMovementCalculator::ApplyAxisLock(Vector2Int delta, std::optional<CtcOrientation> lockedAxis) {
    if (!lockedAxis) return delta;
    return *lockedAxis == CtcOrientation::Vertical ? Vector2Int{0, delta.y} : Vector2Int{delta.x, 0};
}

}  // namespace parlor::capturecat
