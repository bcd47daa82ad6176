#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Scales a root canvas so that its layout, made for the reference resolution, fits the window:
// match 0 follows the window width, 1 the height, in between a logarithmic blend of the two.
class CanvasScaler : public Component {
public:
    CanvasScaler() { _receivesUpdates = false; }

    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 size);
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    float ScaleFactorFor(Vector2 screenPixels) const;

protected:
    void OnEnable() override { RefreshCanvas(); }
    void OnDisable() override { RefreshCanvas(); }

private:
    void RefreshCanvas();

    Vector2 _referenceResolution{1080, 1920};
    float _match = 0;
};

}  // namespace engine
