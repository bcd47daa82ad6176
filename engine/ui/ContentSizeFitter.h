#pragma once

#include "engine/core/Component.h"

namespace engine {

// Sizes its own rectangle to its layout size (from a layout group or a text on the same object)
// along the axes it fits; the canvas update runs it before the object's own layout group.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() { _receivesUpdates = false; }

    FitMode HorizontalFit() const { return _fit[0]; }
    FitMode VerticalFit() const { return _fit[1]; }
    void SetHorizontalFit(FitMode mode) { _fit[0] = mode; }
    void SetVerticalFit(FitMode mode) { _fit[1] = mode; }

    void SetLayout(int axis);

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
