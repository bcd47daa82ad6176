/*
 * Picks the smallest orthographic size that fits the padded board into the safe area both ways,
 * then shifts the camera so the board's centre lands in the middle of that area.
 */
#include "Game/Minigames/CaptureCat/Utils/CtcCameraFramingCalculator.h"

#include <algorithm>
#include <cmath>

namespace parlor::capturecat {

CtcCameraFrameResult CtcCameraFramingCalculator::CalculateFraming(const CtcBoardBounds& boardBounds, float cameraAspect, float padding,
                                                                  CtcScreenRect safeAreaNormalized, float minOrthoSize, float originalCameraZ) {
    // A NaN or infinite side counts as the full screen, since std::max alone would not reliably
    // drop it.
    const auto usable = [](float v) { return std::isfinite(v) ? std::max(v, MinSafeFraction) : 1.0f; };
    const float safeWidth = usable(safeAreaNormalized.Width);
    const float safeHeight = usable(safeAreaNormalized.Height);
    const float aspect = std::isfinite(cameraAspect) && cameraAspect > 0 ? cameraAspect : 1.0f;
    // The size is half the visible height, so the width is divided by the aspect: half width 5,
    // padding 1 and aspect 2 give 3.
    const float byWidth = (2 * padding + 2 * boardBounds.Extents.x) / (2 * aspect * safeWidth);
    const float byHeight = (2 * padding + 2 * boardBounds.Extents.y) / (2 * safeHeight);
    const float size = std::max({byWidth, byHeight, minOrthoSize, MinPositiveSize});
    // The camera moves opposite to the safe area: with the left half of the screen safe, it goes
    // right by a quarter of the visible width.
    const float x = boardBounds.Center.x + (0.5f - (safeAreaNormalized.X + safeWidth / 2)) * size * 2 * aspect;
    const float y = boardBounds.Center.y + (0.5f - (safeAreaNormalized.Y + safeHeight / 2)) * size * 2;
    return {{x, y, originalCameraZ}, size};
}

}  // namespace parlor::capturecat
