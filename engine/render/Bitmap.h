#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One pixel with straight (not premultiplied) alpha, 0..255 per channel.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

// An RGBA image, 8 bits per channel, rows top to bottom. Pixels are stored with premultiplied
// alpha so that blending and filtering need no division; Pixel and the PNG functions convert.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }

    // Premultiplied bytes r, g, b, a of the pixel at (x, y); the coordinates must be inside.
    uint8_t* At(int x, int y) { return &_data[(static_cast<size_t>(y) * _width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &_data[(static_cast<size_t>(y) * _width + x) * 4]; }
    std::vector<uint8_t>& Data() { return _data; }
    const std::vector<uint8_t>& Data() const { return _data; }

    Rgba8 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 straight);
    void Fill(Rgba8 straight);

    // Half the size in each direction (at least 1), each pixel the mean of its 2x2 block.
    Bitmap Downsampled() const;

    // PNG, written with zlib and read through SDL2_image. Save returns false (with a
    // "PngWriteFailed" log and why in `reason`: the system's own words for a disk that refuses
    // the write) and leaves no partial file behind.
    bool SavePng(const std::string& path, std::string* reason = nullptr) const;
    // Any format SDL2_image reads; nothing (with a "PngReadFailed" log) on failure.
    static std::optional<Bitmap> Load(const std::string& path);

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _data;
};

}  // namespace engine
