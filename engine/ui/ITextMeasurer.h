#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Measures text as the renderer will draw it. The text backend installs its measurer at start;
// until then (and in tests) a fixed-advance fallback answers.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    // Width and height of `text` at `fontSize`, broken into lines at `wrapWidth` when it is above
    // zero; the result is in the units of `fontSize`.
    virtual Vector2 Measure(std::string_view text, float fontSize, float wrapWidth, bool bold) const = 0;

    static const ITextMeasurer& Current();
    // Not owned; null restores the fallback.
    static void SetCurrent(const ITextMeasurer* measurer);
    // Changes with every SetCurrent, so cached measurements know they may be stale.
    static uint64_t Generation();
};

}  // namespace engine
