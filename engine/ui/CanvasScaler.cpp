/*
 * Derives the canvas scale factor from the window and the reference resolution, and has an active
 * Canvas on the same object refresh when a setting changes.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 size) {
    // ScaleFactorFor divides by both sides, so neither may drop below 1.
    _referenceResolution = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.0f, 1.0f);
    RefreshCanvas();
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    float logWidth = std::log2(screen.x / _referenceResolution.x);
    float logHeight = std::log2(screen.y / _referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel: width at 2x and height at 0.5x with match
    // 0.5 give 2^0 = 1.
    return std::exp2(Lerp(logWidth, logHeight, _match));
}

void CanvasScaler::RefreshCanvas() {
    auto* canvas = GetGameObject().GetComponent<Canvas>();
    if (canvas && canvas->IsActiveAndEnabled()) canvas->Refresh();
}

}  // namespace engine
