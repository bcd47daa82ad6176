#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace parlor {

// The frozen look over a whole screen as one small picture, meant to be stretched over it: a
// frost tint strongest at the edges and corners and clear in the middle, its inner edge broken
// up by noise and bent by a slow wave. Deterministic: the same look and size give the same
// texels in every renderer.
class FrostPicture {
public:
    struct Look {
        float maskNoise = 0.651f;    // how ragged the frost's inner edge is
        float maskSize = 0.197f;     // how far the frost reaches in, in parts of the short side
        float maskContrast = 0.105f; // how crisp its inner edge is: the width it fades over, doubled
        float alpha = 2;             // strength; the edges stay see-through at any strength
        engine::Color color{0.6f, 0.9f, 1, 1};
        float wave = 2;              // how much the inner edge undulates
    };

    // The picture for a frame of `frameWidth` x `frameHeight` pixels, at a quarter of its size
    // or less (at most MaxSide texels on the longer side).
    static engine::Bitmap Draw(const Look& look, int frameWidth, int frameHeight);

    static constexpr int MaxSide = 240;
    // The most the frost covers anything, at the very edge.
    static constexpr float MaxOpacity = 0.88f;
};

}  // namespace parlor
