#include "Utilities/SfxUtils.h"

#include "engine/core/Random.h"

namespace parlor {

int SfxUtils::NextRoundRobinIndex(int arrayLength, int& index) {
    int current = index;
    index = arrayLength == 0 ? index + 1 : (current + 1) % arrayLength;
    return current;
}

int SfxUtils::NextNonRepeatingIndex(int arrayLength, int& lastIndex) {
    if (arrayLength < 2) {
        lastIndex = 0;
        return 0;
    }
    // Draw among length - 1 slots and skip over the last one played.
    int r = engine::Random::Range(0, arrayLength - 1);
    int result = r >= lastIndex ? r + 1 : r;
    lastIndex = result;
    return result;
}

}  // namespace parlor
