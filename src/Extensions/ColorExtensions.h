#pragma once

#include "engine/core/Math.h"

namespace parlor {

class ColorExtensions {
public:
    // A non-negative offset lightens by taking saturation away, a negative one darkens by taking
    // value away, each clamped to [0, 1] in hue-saturation-value space. The result is not clamped
    // to the standard range; alpha is kept.
    static engine::Color AdjustBrightness(engine::Color color, float brightnessOffset);
};

}  // namespace parlor
