#pragma once

#include "Ui/Timeline/UIFizzletBehaviour.h"

namespace parlor {

// A stretch of a timeline during which the track's UI particle effect plays. It neither blends
// nor extrapolates.
class UIFizzletClip {
public:
    static constexpr bool kSupportsBlending = false;
    static constexpr bool kSupportsExtrapolation = false;

    UIFizzletBehaviour CreatePlayable() const { return {}; }
};

}  // namespace parlor
