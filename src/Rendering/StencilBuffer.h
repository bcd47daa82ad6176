#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace parlor {

// Eight stencil bits per pixel, cleared to 0, with the two operations the outline needs.
class StencilBuffer {
public:
    StencilBuffer(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    uint8_t At(int x, int y) const { return _bits[Index(x, y)]; }
    // Replace: the bits of `writeMask` take the reference's, the others stay.
    void Replace(int x, int y, uint8_t reference, uint8_t writeMask);
    // Passes where the masked value differs from the masked reference.
    bool NotEqual(int x, int y, uint8_t reference, uint8_t readMask) const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x); }

    int _width;
    int _height;
    std::vector<uint8_t> _bits;
};

}  // namespace parlor
