#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// A drawable picture: the image at full size, its halvings for drawing it small, and the
// 9-slice border in texels.
struct Sprite {
    std::string key;
    Bitmap image;
    // Left, bottom, right, top: the same order as DrawItem::sliceBorder.
    std::array<float, 4> border{0, 0, 0, 0};
    // mips[0] is half the size of image, mips[1] a quarter, down to about 4 texels.
    std::vector<Bitmap> mips;
    // The magenta stand-in for a key that could not be found.
    bool placeholder = false;

    int Width() const { return image.Width(); }
    int Height() const { return image.Height(); }
    bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

}  // namespace engine
