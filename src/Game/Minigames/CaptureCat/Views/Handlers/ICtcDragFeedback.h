#pragma once

#include "Schemas/GeneratedCode/GameElementDragged.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Math.h"

namespace parlor::capturecat {

// The sounds and the telemetry of a drag.
class ICtcDragFeedback {
public:
    virtual ~ICtcDragFeedback() = default;

    virtual void PlayGrabSound() = 0;
    virtual void PlayReleaseSound() = 0;
    // The platform's pointer and screen, in pixels.
    virtual engine::Vector2 PointerScreenPosition() const = 0;
    virtual engine::Vector2 ScreenSize() const = 0;
    virtual void TrackDrag(const GameElementDragged& record) = 0;
    virtual void LevelInteractionDone(Vector2Int cell) = 0;
};

}  // namespace parlor::capturecat
