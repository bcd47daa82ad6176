#include <gtest/gtest.h>
#include <unistd.h>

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

}  // namespace
