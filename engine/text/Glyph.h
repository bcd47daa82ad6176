#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One rendered character: an 8-bit coverage bitmap cropped to its ink, placed relative to the
// pen position on the line's top edge.
struct Glyph {
    std::vector<uint8_t> coverage;  // width * height, rows top to bottom
    int width = 0;
    int height = 0;
    int offsetX = 0;  // from the pen position to the bitmap's left edge
    int offsetY = 0;  // from the top of the line to the bitmap's top edge
    float advance = 0;
};

}  // namespace engine
