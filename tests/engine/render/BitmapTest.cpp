#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/render/Bitmap.h"

namespace {

using namespace engine;

// A PNG holds straight colours: an opaque image is written as it is, one with translucent
// pixels is converted from premultiplied first. Both read back as they were.
TEST(BitmapTest, PngRoundTripsOpaqueAndTranslucentImages) {
    struct Case {
        const char* name;
        Rgba8 background;
        Rgba8 spot;
    };
    const Case cases[] = {
        {"opaque", {30, 60, 90, 255}, {200, 120, 10, 255}},
        {"translucent spot", {30, 60, 90, 255}, {200, 120, 10, 128}},
        {"clear background", {0, 0, 0, 0}, {250, 40, 90, 51}},
    };
    const auto path = std::filesystem::temp_directory_path() / ("parlor-bitmap-" + std::to_string(::getpid()) + ".png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap image(12, 9);
        image.Fill(c.background);
        for (int y = 2; y < 6; ++y)
            for (int x = 3; x < 8; ++x) image.SetPixel(x, y, c.spot);
        ASSERT_TRUE(image.SavePng(path.string()));
        auto loaded = Bitmap::Load(path.string());
        std::filesystem::remove(path);
        ASSERT_TRUE(loaded.has_value());
        ASSERT_EQ(loaded->Width(), 12);
        ASSERT_EQ(loaded->Height(), 9);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 12; ++x) {
                Rgba8 want = image.Pixel(x, y), got = loaded->Pixel(x, y);
                EXPECT_EQ(got.a, want.a) << x << "," << y;
                // Straight colour survives to within the rounding of premultiplied storage.
                if (want.a > 0) {
                    EXPECT_NEAR(got.r, want.r, 2) << x << "," << y;
                    EXPECT_NEAR(got.g, want.g, 2) << x << "," << y;
                    EXPECT_NEAR(got.b, want.b, 2) << x << "," << y;
                }
            }
    }
}

// Rows are stored as differences from the pixel before (wrapping past 255): an opaque image of
// every kind of neighbour, an odd width and rows that do not repeat, reads back byte for byte.
TEST(BitmapTest, PngKeepsEveryPixelOfAnOpaqueImageExactly) {
    Bitmap image(37, 23);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            image.SetPixel(x, y, {static_cast<uint8_t>((x * 211 + y * 7) % 256), static_cast<uint8_t>((x * x * 31 + y * 101) % 256),
                                  static_cast<uint8_t>(255 - (x * 13 + y * y * 29) % 256), 255});
    const auto path = std::filesystem::temp_directory_path() / ("parlor-bitmap-exact-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(image.SavePng(path.string()));
    auto loaded = Bitmap::Load(path.string());
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->Width(), 37);
    ASSERT_EQ(loaded->Height(), 23);
    EXPECT_TRUE(loaded->Data() == image.Data());
}

}  // namespace

// Each texel of the half is the rounded mean of its 2×2 block; an odd last row or column is
// paired with itself, and a side of one texel stays one.
TEST(BitmapTest, DownsampledAveragesEachBlockWithRounding) {
    const struct {
        int width, height;
    } sizes[] = {{2, 2}, {7, 5}, {1, 6}, {6, 1}, {9, 9}};
    for (auto [w, h] : sizes) {
        engine::Bitmap image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c) image.At(x, y)[c] = static_cast<uint8_t>((x * 97 + y * 53 + c * 71 + x * y * 13) % 256);
        for (int y = 0; y < std::min(h, 2); ++y)  // a block at the largest sum a channel can have
            for (int x = 0; x < std::min(w, 2); ++x) std::memset(image.At(x, y), 255, 4);
        const engine::Bitmap half = image.Downsampled();
        ASSERT_EQ(half.Width(), std::max(1, w / 2)) << w << "x" << h;
        ASSERT_EQ(half.Height(), std::max(1, h / 2)) << w << "x" << h;
        for (int y = 0; y < half.Height(); ++y)
            for (int x = 0; x < half.Width(); ++x) {
                const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
                for (int c = 0; c < 4; ++c) {
                    const int sum = image.At(x0, y0)[c] + image.At(x1, y0)[c] + image.At(x0, y1)[c] + image.At(x1, y1)[c];
                    EXPECT_EQ(half.At(x, y)[c], (sum + 2) / 4) << w << "x" << h << " at " << x << "," << y << " channel " << c;
                }
            }
    }
}
