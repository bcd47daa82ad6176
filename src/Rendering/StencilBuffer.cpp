/*
 * Keeps one byte per pixel, row after row, and writes or compares it through a bit mask.
 */
#include "Rendering/StencilBuffer.h"

#include <stdexcept>

namespace parlor {

StencilBuffer::StencilBuffer(int width, int height) : _width(width), _height(height) {
    // Must come before the casts below, which would turn a negative size into a huge count.
    if (width < 0 || height < 0) throw std::invalid_argument("StencilBuffer: negative size");
    _bits.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

void StencilBuffer::Replace(int x, int y, uint8_t reference, uint8_t writeMask) {
    uint8_t& bits = _bits[Index(x, y)];
    // A stored 0x0F with reference and mask 0x40 becomes 0x4F.
    bits = static_cast<uint8_t>((bits & ~writeMask) | (reference & writeMask));
}

bool StencilBuffer::NotEqual(int x, int y, uint8_t reference, uint8_t readMask) const {
    return (reference & readMask) != (_bits[Index(x, y)] & readMask);
}

}  // namespace parlor
