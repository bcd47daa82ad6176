#pragma once

namespace parlor::capturecat {

// How a dragged block follows the finger; the block template may change any of these.
struct CtcDragTuning {
    // Fraction of a cell past which a release rounds away from zero.
    float SnapThreshold = 0.5f;
    // Block displacement per unit of finger displacement.
    float DragSensitivity = 0.8f;
    // Minor/major ratio at which a blocked diagonal is pulled fully toward what it can reach.
    float DiagonalSuppressionThreshold = 0.3f;
    // Per second; absorbed finger excess given back between drag events.
    float CatchUpRate = 12.0f;
    // Fraction of a cell a blocked block may be drawn past its last free cell.
    float CollisionBoundaryInset = 0.06f;
    // Absorbed excess, in cells, beyond which an axis may disengage.
    float DisengageExcessThreshold = 0.1f;
    bool UseSmoothing = false;
    float SmoothTime = 0.1f;
    float ReleaseSmoothTime = 0.1f;
};

}  // namespace parlor::capturecat
