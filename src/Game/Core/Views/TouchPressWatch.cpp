/*
 * Turns the running press count into a yes or no for one polling reader.
 */
#include "Game/Core/Views/TouchPressWatch.h"

#include "Game/Core/Views/TouchInput.h"

namespace parlor {

TouchPressWatch TouchPressWatch::FromNow() {
    TouchPressWatch watch;
    watch._seenPresses = TouchInput::PressCount();
    return watch;
}

bool TouchPressWatch::TakePress() {
    const unsigned long presses = TouchInput::PressCount();
    // Presses between looks merge: 3 to 5 gives true once, then false.
    const bool pressed = presses != _seenPresses;
    _seenPresses = presses;
    return pressed;
}

}  // namespace parlor
