/*
 * Checks how a sprite library resolves a key: procedural shapes are drawn on demand, PNGs from a
 * folder replace them or join them, and an unknown key yields a magenta placeholder. The shape
 * checks only read, so they share one static library, while cases that count builds, log lines or
 * overrides construct their own, because those results depend on what was asked for earlier. The
 * override fixture supplies a temporary folder that the cases fill with PNGs themselves. The lazy
 * case follows the build counter and the generation number, through which a cache learns which
 * sprites were replaced.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteLibrary.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Built on the first call and kept for the rest of the process, so shapes drawn for one case serve
// the next. The const reference keeps cases from adding sprites to it.
const SpriteLibrary& Shared() {
    static SpriteLibrary library;
    return library;
}

TEST(SpriteLibraryTest, EveryProceduralKeyIsAShapeWithSoftEdges) {
    const SpriteLibrary& library = Shared();
    for (auto key : ProceduralSprites::Keys()) {
        SCOPED_TRACE(std::string(key));
        const Sprite* sprite = library.Find(key);
        // Ends the whole case on a null, because the lines below dereference the sprite.
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(sprite->placeholder);
        // A single opaque texel has no edge and no clear part, so the counts below would fail on
        // it.
        if (key == "white") {
            EXPECT_EQ(sprite->Width(), 1);
            EXPECT_EQ(sprite->image.Pixel(0, 0), (Rgba8{255, 255, 255, 255}));
            continue;
        }
        // The longer side alone has to reach 128 texels, so a wide or tall shape passes as well as
        // a square one.
        EXPECT_GE(std::max(sprite->Width(), sprite->Height()), 128);
        int opaque = 0, clear = 0, partial = 0;
        for (int y = 0; y < sprite->Height(); ++y)
            for (int x = 0; x < sprite->Width(); ++x) {
                // Alpha puts a texel in exactly one bucket: 255 is opaque, 0 is clear, and
                // anything between, such as 128, is partial.
                uint8_t a = sprite->image.Pixel(x, y).a;
                (a == 255 ? opaque : a == 0 ? clear : partial)++;
            }
        EXPECT_GT(opaque, 0);
        EXPECT_GT(clear, 0);
        EXPECT_GT(partial, 0) << "edges are antialiased";
        EXPECT_FALSE(sprite->mips.empty());
    }
}

TEST(SpriteLibraryTest, PanelsCarryASliceBorderThatHoldsTheCorner) {
    for (const char* key : {"panel", "rounded_rect", "capsule"}) {
        const Sprite& sprite = Shared().Get(key);
        ASSERT_TRUE(sprite.HasBorder()) << key;
        // The border is a float count of texels; the cast drops any fraction so that it can serve
        // as a column index.
        int b = static_cast<int>(sprite.border[0]);
        // Just past the border, the edge row is fully inside the shape.
        EXPECT_EQ(sprite.image.Pixel(b, sprite.Height() / 2).a, 255) << key;
        // A clear corner texel shows that the rounding exists, and the check above that it ends
        // within the border, so stretching the middle leaves it undistorted.
        EXPECT_EQ(sprite.image.Pixel(0, 0).a, 0) << key;
    }
}

TEST(SpriteLibraryTest, UnknownKeyGivesThePlaceholderAndLogsOnce) {
    // A library of its own: the shared one has logged the key already when the case runs again.
    SpriteLibrary library;
    ConsoleCapture console;
    // The expected error is kept off the terminal, yet the capture still receives it. Output is
    // switched back on before the first ASSERT, which could otherwise leave the case with it off.
    Console::SetStderrEnabled(false);
    const Sprite& first = library.Get("no_such_sprite");
    const Sprite& second = library.Get("no_such_sprite");
    Console::SetStderrEnabled(true);
    EXPECT_TRUE(first.placeholder);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.image.Pixel(0, 0), (Rgba8{255, 0, 255, 255}));
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_TRUE(console.Contains("SpriteLoadFailed"));
    EXPECT_TRUE(console.Contains("no_such_sprite"));
    // Handing out the placeholder does not store it under the key, so Find still reports a miss.
    EXPECT_EQ(library.Find("no_such_sprite"), nullptr);
}

// The process id in the folder name keeps test processes running at the same time apart. Cases
// within one process reuse the name, which works because TearDown removes the folder with its
// contents.
class SpriteOverrideTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("parlor-sprites-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // A failed ASSERT returns from this helper only; the calling case carries on and fails at its
    // own checks.
    void WritePng(const std::string& name, int w, int h, Rgba8 colour) {
        Bitmap image(w, h);
        image.Fill(colour);
        ASSERT_TRUE(image.SavePng((folder / name).string()));
    }
    fs::path folder;
};

TEST_F(SpriteOverrideTest, PngsReplaceAndAddSpritesByFileName) {
    WritePng("circle.png", 8, 8, {255, 0, 0, 255});
    WritePng("panel.png", 64, 32, {0, 255, 0, 128});
    WritePng("badge.png", 4, 4, {0, 0, 255, 255});
    // Must be passed over, so the load below counts three files and not four.
    std::ofstream(folder / "notes.txt") << "not a sprite";

    SpriteLibrary library;
    // Taken before the overrides are loaded, as the reference for the scaled border.
    float procedural = library.Get("panel").border[0];
    EXPECT_EQ(library.LoadOverrides(folder), 3);

    EXPECT_EQ(library.Get("circle").Width(), 8);
    EXPECT_EQ(library.Get("circle").image.Pixel(3, 3), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(library.Get("badge").Height(), 4);
    EXPECT_FALSE(library.Has("notes"));
    // The panel keeps its slice border, scaled from 128 texels to the PNG's size.
    const Sprite& panel = library.Get("panel");
    // The axes scale separately: 64 of 128 texels halves the horizontal border and 32 of 128
    // quarters the vertical one, so a border of 16 would become 8 and 4.
    EXPECT_FLOAT_EQ(panel.border[0], procedural * 64 / 128);
    EXPECT_FLOAT_EQ(panel.border[1], procedural * 32 / 128);
    EXPECT_NEAR(panel.image.Pixel(1, 1).a, 128, 1);
}

TEST_F(SpriteOverrideTest, MissingFolderLoadsNothing) {
    SpriteLibrary library;
    EXPECT_EQ(library.LoadOverrides(folder / "absent"), 0);
    EXPECT_EQ(library.AddFolder(folder / "absent"), 0);
    // The drawn circle is still there at its full size after both calls found no folder.
    EXPECT_EQ(library.Get("circle").Width(), 128);
}

// A folder of further sprites: each PNG is read only once asked for; a known key keeps its own
// sprite; a file that cannot be read draws the placeholder instead of failing.
TEST_F(SpriteOverrideTest, AFoldersPngsAreAddedAndReadOnlyWhenFirstAskedFor) {
    WritePng("avatar.png", 6, 4, {0, 0, 255, 255});
    WritePng("circle.png", 8, 8, {255, 0, 0, 255});
    std::ofstream(folder / "broken.png") << "not a picture";
    SpriteLibrary library;
    // The broken file is one of the two, because its content is not looked at until its key is
    // asked for.
    EXPECT_EQ(library.AddFolder(folder), 2) << "the circle is known already";
    EXPECT_EQ(library.BuiltCount(), 0u) << "nothing read or drawn yet";
    // Has builds the sprite instead of only looking up its name, which is why the counter moves to
    // one.
    EXPECT_TRUE(library.Has("avatar"));
    EXPECT_EQ(library.BuiltCount(), 1u);
    EXPECT_EQ(library.Get("avatar").Width(), 6);
    EXPECT_EQ(library.Get("avatar").image.Pixel(2, 2), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(library.Get("circle").Width(), 128) << "the procedural circle stays";
    const Sprite& broken = library.Get("broken");
    // Asking for the undecodable file gives the placeholder, eight texels wide and magenta.
    EXPECT_EQ(broken.Width(), 8);
    EXPECT_EQ(broken.image.Pixel(0, 0), (Rgba8{255, 0, 255, 255}));
}

}  // namespace

namespace {

TEST(SpriteLibraryLazyTest, ProceduralSpritesAreDrawnOnFirstUseOnly) {
    engine::SpriteLibrary library(32);
    size_t keys = library.Keys().size();
    EXPECT_GT(keys, 3u);
    EXPECT_EQ(library.BuiltCount(), 0u) << "listing and constructing draw nothing";
    EXPECT_TRUE(library.Has("circle"));
    const engine::Sprite& circle = library.Get("circle");
    EXPECT_EQ(library.BuiltCount(), 1u);
    EXPECT_EQ(&library.Get("circle"), &circle) << "drawn once and kept";
    EXPECT_FALSE(circle.mips.empty());
    EXPECT_TRUE(library.Get("panel").HasBorder());
    EXPECT_EQ(library.BuiltCount(), 2u);

    // Replacing a sprite that was handed out tells caches to let go; one never drawn does not.
    uint64_t generation = library.Generation();
    library.Add("star", engine::Bitmap(4, 4));
    EXPECT_EQ(library.Generation(), generation);
    library.Add("circle", engine::Bitmap(4, 4));
    EXPECT_NE(library.Generation(), generation);
    EXPECT_EQ(library.Get("circle").Width(), 4);
    // Which ones, so that a cache lets go of those alone.
    EXPECT_EQ(library.ReplacedSince(generation), std::vector<std::string>{"circle"});
    const uint64_t later = library.Generation();
    EXPECT_TRUE(library.ReplacedSince(later).empty());
    // The panel is replaced first and listed second, so the list does not follow the order of
    // replacement. The circle has by then been replaced twice since the first generation, yet
    // appears once.
    library.Add("panel", engine::Bitmap(4, 4));
    library.Add("circle", engine::Bitmap(2, 2));
    EXPECT_EQ(library.ReplacedSince(later), (std::vector<std::string>{"circle", "panel"}));
    EXPECT_EQ(library.ReplacedSince(generation), (std::vector<std::string>{"circle", "panel"}));
}

}  // namespace
