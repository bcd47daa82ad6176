#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// Clips the drawing and the raycasts of its descendants to its rectangle (its own graphics are
// not clipped). The clip is the rectangle's axis-aligned bounds in window pixels.
class RectMask : public Component {
public:
    RectMask() { _receivesUpdates = false; }
    engine::Rect ClipRect() const;

protected:
    void Awake() override;
};

}  // namespace engine
