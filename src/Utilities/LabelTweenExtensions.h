#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace parlor {

// Numbers that count up or down in a label.
class LabelTweenExtensions {
public:
    // Halves go to the even neighbour, whatever the floating-point rounding mode.
    static long long RoundHalfToEven(double value);
    // A tween (default settings) of a value from startValue to endValue over `duration` seconds;
    // each update writes the value rounded to the nearest integer (ties to even) as the label's
    // text. The tween dies with the label.
    static engine::Tween DOTextCounter(engine::Text& target, int startValue, int endValue, float duration);
};

}  // namespace parlor
