#pragma once

#include "Game/Minigames/CaptureCat/Utils/CtcBoardBounds.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCameraFrameResult.h"
#include "Game/Minigames/CaptureCat/Utils/CtcScreenRect.h"

namespace parlor::capturecat {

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
