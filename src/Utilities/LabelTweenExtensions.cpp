/*
 * Rounds numbers with ties to even and builds the tween that writes such a rounded count into a
 * label.
 */
#include "Utilities/LabelTweenExtensions.h"

#include <cmath>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace parlor {

long long LabelTweenExtensions::RoundHalfToEven(double value) {
    double floor = std::floor(value);
    double fraction = value - floor;
    if (fraction > 0.5) return static_cast<long long>(floor) + 1;
    if (fraction < 0.5) return static_cast<long long>(floor);
    // An exact half: 2.5 stays at 2 and 3.5 goes to 4. For -2.5 the floor is -3, which is odd, so
    // the result is -2.
    long long low = static_cast<long long>(floor);
    return low % 2 == 0 ? low : low + 1;
}

engine::Tween LabelTweenExtensions::DOTextCounter(engine::Text& target, int startValue, int endValue, float duration) {
    // The callback outlives this call, so it holds a Ref and checks it on each update instead of
    // keeping the raw reference.
    engine::Ref<engine::Text> label(&target);
    engine::Tween tween = engine::Tweens::Float(static_cast<float>(startValue), static_cast<float>(endValue), duration,
                                                [label](float value) {
                                                    if (engine::Text* text = label.Get())
                                                        text->SetText(std::to_string(RoundHalfToEven(value)));
                                                });
    tween.SetTarget(target);
    return tween;
}

}  // namespace parlor
