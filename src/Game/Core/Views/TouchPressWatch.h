#pragma once

namespace parlor {

// Notices a press between two looks. The input counts every press of any pointer: one pressed
// and let go within a frame leaves no pointer down, only the count moved, so a reader that
// polls each frame compares the count with the one it saw last. Each reader keeps its own watch.
class TouchPressWatch {
public:
    // A watch that counts presses from now on.
    static TouchPressWatch FromNow();

    // Whether a press came since the last look; the press is seen from then on.
    bool TakePress();

private:
    unsigned long _seenPresses = 0;
};

}  // namespace parlor
