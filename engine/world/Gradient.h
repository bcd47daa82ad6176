#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Colour over a 0..1 position: colour keys and alpha keys apart, each interpolated linearly
// between its neighbouring keys and held beyond the first and the last. Without keys a gradient
// is opaque white.
class Gradient {
public:
    struct ColorKey {
        Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    // Keys in any order; they are sorted by time.
    void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
    const std::vector<ColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }

    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> _colorKeys;
    std::vector<AlphaKey> _alphaKeys;
};

}  // namespace engine
