/*
 * Computes the frost texel by texel on the CPU. For each texel, the distance to the nearest edge
 * is shifted by noise and a sine wave, and the result is compared with the mask size to get
 * coverage, depth, opacity and whiteness. Lengths are measured in short sides, so the band is
 * equally thick on both axes whatever the aspect ratio. No clock or random source is read, which
 * keeps the result repeatable.
 */
#include "Rendering/FrostPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace parlor {

namespace {

// Unsigned arithmetic makes overflow wrap in a defined way, also for negative coordinates. The low
// 16 bits divided by 65535 give a value from 0 to 1 inclusive.
float FrostHash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smoothstep: flat at 0 and 1, so neighbouring noise cells join without a crease. Expects t within
// 0..1.
float FrostSmooth(float t) { return t * t * (3 - 2 * t); }

// Value noise in [0, 1] with one unit per lattice cell.
float FrostValueNoise(float x, float y) {
    // Floor, unlike a plain cast, keeps the fraction in 0..1 below zero too: -0.25 gives cell -1
    // and fraction 0.75.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = FrostSmooth(x - static_cast<float>(x0));
    const float fy = FrostSmooth(y - static_cast<float>(y0));
    const float top = FrostHash(x0, y0) + (FrostHash(x0 + 1, y0) - FrostHash(x0, y0)) * fx;
    const float bottom = FrostHash(x0, y0 + 1) + (FrostHash(x0 + 1, y0 + 1) - FrostHash(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

// Adding 0.5 rounds to nearest: 0.5 becomes 128.
uint8_t FrostByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

engine::Bitmap FrostPicture::Draw(const Look& look, int frameWidth, int frameHeight) {
    frameWidth = std::max(frameWidth, 1);
    frameHeight = std::max(frameHeight, 1);
    // The smaller factor wins: 1920x1080 is limited by MaxSide to 0.125 and gives 240x135, while
    // 800x600 takes the quarter and gives 200x150.
    const float scale = std::min(1.0f / 4.0f, static_cast<float>(MaxSide) / static_cast<float>(std::max(frameWidth, frameHeight)));
    const int width = std::max(2, static_cast<int>(std::lround(static_cast<float>(frameWidth) * scale)));
    const int height = std::max(2, static_cast<int>(std::lround(static_cast<float>(frameHeight) * scale)));
    engine::Bitmap picture(width, height);
    const float shortSide = static_cast<float>(std::min(width, height));
    const float size = std::max(look.maskSize, 0.0f);
    // A higher contrast gives a crisper inner edge.
    const float fade = std::clamp(look.maskContrast, 0.02f, 1.0f) * 0.5f;
    // Alpha saturates at 2, so larger values change nothing; the colour's own alpha then scales
    // the result.
    const float strength = std::min(std::max(look.alpha, 0.0f) * 0.5f, 1.0f) * std::clamp(look.color.a, 0.0f, 1.0f);
    constexpr float TwoPi = 6.2831853f;
    constexpr float CornerRound = 0.06f;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distance to the nearest edge in short sides, a soft minimum of the two axes so
            // that the corners, near two edges, freeze a little further in.
            const float u = (static_cast<float>(x) + 0.5f) / shortSide;
            const float v = (static_cast<float>(y) + 0.5f) / shortSide;
            const float dx = std::min(u, static_cast<float>(width) / shortSide - u);
            const float dy = std::min(v, static_cast<float>(height) / shortSide - v);
            // Far from one axis's edges this is nearly the other axis's distance; where dx equals
            // dy it is smaller by 0.06 * ln 2, about 0.042.
            const float edge = -CornerRound * std::log(std::exp(-dx / CornerRound) + std::exp(-dy / CornerRound));
            const float noise = 0.6f * FrostValueNoise(u * 12, v * 12) + 0.4f * FrostValueNoise(u * 31 + 17, v * 31 + 5);
            const float wave = look.wave * 0.01f * (std::sin(TwoPi * 2.5f * u) + std::sin(TwoPi * 2.5f * v + 1.3f));
            // With the default look, noise shifts the edge by up to about 0.045 and the wave by up
            // to 0.04. Cover is full up to a reach of 0.1445 (size minus fade) and gone from 0.197
            // on.
            const float reach = edge + look.maskNoise * size * 0.7f * (noise - 0.5f) + wave;
            // 1 well inside the frost, 0 past its inner edge.
            const float cover = 1 - FrostSmooth(std::clamp((reach - (size - fade)) / fade, 0.0f, 1.0f));
            const float depth = size > 0 ? std::clamp(1 - reach / size, 0.0f, 1.0f) : 0.0f;
            // At full cover and strength, a depth of 0.5 gives 0.7 * 0.88, about 0.62.
            const float opacity = cover * (0.4f + 0.6f * depth) * strength * MaxOpacity;
            // Whiter crystals towards the edge.
            const float white = std::clamp(0.5f * depth + 0.35f * noise * cover, 0.0f, 1.0f);
            const engine::Rgba8 texel{FrostByte(look.color.r + (1 - look.color.r) * white), FrostByte(look.color.g + (1 - look.color.g) * white),
                                      FrostByte(look.color.b + (1 - look.color.b) * white), FrostByte(opacity)};
            picture.SetPixel(x, y, texel);
        }
    return picture;
}

}  // namespace parlor
