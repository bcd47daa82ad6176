#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Game/Minigames/CaptureCat/Levels/CtcColor.h"
#include "Game/Minigames/CaptureCat/Levels/CtcOrientation.h"
#include "Game/Minigames/CaptureCat/Utils/MovementResult.h"
#include "engine/core/Math.h"

namespace parlor::capturecat {

class CtcBlockModel;
class ICollisionContext;

// How far a block or a connected group may slide: cell by cell along the rounded line to the
// target, each cell on floor, off other live blocks and boxes, and off Idle cats of another
// colour. Pure queries over the board; the scratch buffers make them allocation-free once grown,
// so one calculator answers one query at a time.
class CtcBlockMovementCalculator {
public:
    using BlockList = std::vector<std::shared_ptr<CtcBlockModel>>;
    static constexpr float DefaultCaptureOverlapThreshold = 0.5f;

    explicit CtcBlockMovementCalculator(float captureOverlapThreshold = DefaultCaptureOverlapThreshold)
        : _captureOverlapThreshold(captureOverlapThreshold) {}

    MovementResult CalculateMovement(const CtcBlockModel& block, std::span<const Vector2Int> startCells, Vector2Int desiredDelta,
                                     const ICollisionContext& context);
    // `groupMembers`: the connected component that moves together, from its current cells.
    MovementResult CalculateGroupMovement(const BlockList* groupMembers, Vector2Int desiredDelta, const ICollisionContext& context);
    // Where a released block may rest off every cat not yet captured: back toward its start when
    // it stands on one (at most maxBackoffSteps cells), else forward as far as it goes clear.
    MovementResult CalculateMovementSafeStop(const CtcBlockModel& block, std::span<const Vector2Int> startCells, Vector2Int desiredDelta,
                                             const ICollisionContext& context, std::int32_t maxBackoffSteps);
    MovementResult CalculateGroupMovementSafeStop(const BlockList* groupMembers, Vector2Int desiredDelta, const ICollisionContext& context,
                                                  std::int32_t maxBackoffSteps);

    // Every target cell passes the single-block test (an empty list passes).
    bool CanMoveStep(std::span<const Vector2Int> targetCells, const CtcBlockModel& movingBlock, const ICollisionContext& context) const;
    bool CanMoveInDirection(const CtcBlockModel& block, Vector2Int direction, const ICollisionContext& context);

    // The overlap of two cells from their centres' world positions, 0..1.
    static float CalculateOverlapPercentage(engine::Vector2 blockCellWorldPos, engine::Vector2 catCellWorldPos, float cellSize);
    // Strictly above the threshold.
    bool ExceedsCaptureThreshold(float overlapPercentage) const { return overlapPercentage > _captureOverlapThreshold; }
    static Vector2Int ApplyAxisLock(Vector2Int delta, std::optional<CtcOrientation> lockedAxis);

    // The i-th of n points of the rounded line to `delta` (halves to even, as single floats).
    static Vector2Int PathStep(Vector2Int delta, std::int32_t i, std::int32_t n);

private:
    bool CellPasses(Vector2Int cell, CtcColor color, const ICollisionContext& context, const CtcBlockModel* single, const BlockList* group) const;
    // The cells shifted by `offset` pass the test (single block or group).
    bool OffsetPasses(std::span<const Vector2Int> start, std::span<const CtcColor> colors, Vector2Int offset, const ICollisionContext& context,
                      const CtcBlockModel* single, const BlockList* group);
    bool OffsetHasCat(std::span<const Vector2Int> start, Vector2Int offset, const ICollisionContext& context) const;
    MovementResult Walk(std::span<const Vector2Int> start, std::span<const CtcColor> colors, Vector2Int delta, const ICollisionContext& context,
                        const CtcBlockModel* single, const BlockList* group, bool safe);
    MovementResult SafeStop(std::span<const Vector2Int> start, std::span<const CtcColor> colors, Vector2Int delta, const ICollisionContext& context,
                            const CtcBlockModel* single, const BlockList* group, std::int32_t maxBackoffSteps);
    // Fills the group buffers from the members' current cells; the cell count.
    std::size_t GatherGroup(const BlockList& members);

    float _captureOverlapThreshold;
    std::vector<Vector2Int> _offsetCellsBuffer;
    std::vector<Vector2Int> _groupStartCellsBuffer;
    std::vector<Vector2Int> _groupOffsetCellsBuffer;
    std::vector<CtcColor> _groupColorsBuffer;
};

}  // namespace parlor::capturecat
