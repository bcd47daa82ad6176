#pragma once

namespace parlor {

// Picks the variant of a sound to play now; the caller keeps the index between calls.
class SfxUtils {
public:
    // Returns `index` and moves it on to (index + 1) modulo arrayLength; with no variants it only
    // grows by one.
    static int NextRoundRobinIndex(int arrayLength, int& index);
    // Uniform over every variant except the one played last (0 with fewer than two variants), drawn
    // with the engine's shared generator; stored in lastIndex and returned.
    static int NextNonRepeatingIndex(int arrayLength, int& lastIndex);
};

}  // namespace parlor
