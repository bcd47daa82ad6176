#pragma once

#include "Game/Minigames/CaptureCat/Utils/CtcBoardBounds.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCameraFrameResult.h"

namespace parlor::capturecat {

// The part of the screen the board must appear in, as fractions of the screen.
struct CtcScreenRect {
    float X = 0;
    float Y = 0;
    float Width = 1;
    float Height = 1;
};

// The orthographic camera that shows a board, with padding around it, centred in a part of the
// screen.
class CtcCameraFramingCalculator {
public:
    // The smallest share of the screen a side of the safe area counts as, so margins that fill
    // the screen still give a finite, positive size.
    static constexpr float MinSafeFraction = 0.01f;
    // The size never drops below this, whatever the minimum given.
    static constexpr float MinPositiveSize = 0.01f;

    static CtcCameraFrameResult CalculateFraming(const CtcBoardBounds& boardBounds, float cameraAspect, float padding, CtcScreenRect safeAreaNormalized,
                                                 float minOrthoSize, float originalCameraZ);
};

}  // namespace parlor::capturecat
