#include "TRMIconBaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/EngineFixture.h"
#include "support/TempAssetFolder.h"
#include "support/TestPaths.h"

namespace parlor::triplematch {
namespace {

namespace fs = std::filesystem;

// Pixels of `a` whose colour or alpha lies more than `tolerance` from `b`'s; every pixel when
// the sizes differ.
long FarPixels(const engine::Bitmap& a, const engine::Bitmap& b, int tolerance) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return static_cast<long>(a.Width()) * a.Height();
    long far = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const auto p = a.Pixel(x, y), q = b.Pixel(x, y);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            far += d > tolerance;
        }
    return far;
}

int Opaque(const engine::Bitmap& icon) {
    int count = 0;
    for (int y = 0; y < icon.Height(); ++y)
        for (int x = 0; x < icon.Width(); ++x) count += icon.Pixel(x, y).a > 200;
    return count;
}

class TRMIconBakerTest : public test::EngineTest {
protected:
    static TRMGameItemsEditorConfig ShippedItems() {
        return TRMGameItemsEditorConfig::Load(fs::path(PARLOR_ASSETS_DIR) / TRMGameItemsEditorConfig::AssetPath);
    }
};

// The shipped icons are what the showcase draws now from the shipped database: a change to the
// meshes, the poses or the renderer that is not rebaked fails here. Another compiler's rounding
// may move an edge pixel, hence the small allowance.
TEST_F(TRMIconBakerTest, TheShippedIconsAreWhatTheShowcaseDrawsFromTheItemDatabase) {
    const TRMGameItemsEditorConfig items = ShippedItems();
    const std::vector<TRMIconBaker::Icon> icons = TRMIconBaker(items).Bake();
    ASSERT_EQ(icons.size(), items.GameItems().size()) << "one icon a kind";
    for (const TRMIconBaker::Icon& icon : icons) {
        SCOPED_TRACE(TRMGameItemTypeName(icon.Kind));
        ASSERT_EQ(icon.Image.Width(), 128);
        EXPECT_EQ(icon.Image.Pixel(0, 0).a, 0) << "a transparent background";
        EXPECT_GT(Opaque(icon.Image), 128 * 128 / 5) << "the item fills the icon";
        const fs::path file = fs::path(PARLOR_ASSETS_DIR) / TRMIconBaker::RelativeFile(icon.Kind);
        const std::optional<engine::Bitmap> shipped = engine::Bitmap::Load(file.string());
        ASSERT_TRUE(shipped.has_value()) << file << ": bake with build/tools/parlor_triplematch_icons --out assets";
        EXPECT_LE(FarPixels(*shipped, icon.Image, 24), 128 * 128 / 100)
            << file << " is not what the showcase draws: rebake with build/tools/parlor_triplematch_icons --out assets";
    }
    // Each kind is told apart by its icon alone.
    for (std::size_t i = 0; i < icons.size(); ++i)
        for (std::size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_GT(FarPixels(icons[i].Image, icons[j].Image, 24), 128 * 128 / 20)
                << TRMGameItemTypeName(icons[i].Kind) << " and " << TRMGameItemTypeName(icons[j].Kind) << " look alike";
}

// A kind listed twice is baked once, from its first entry's pose; what is written reads back.
TEST_F(TRMIconBakerTest, BakesEachKindOnceFromItsFirstEntryAndWritesItsFile) {
    GameItemEditorData first, again, other;
    first.ItemType = static_cast<TRMGameItemType>(2);
    first.ItemName = "first";
    first.OnTrayRotation = {45, -180, 0};
    again = first;
    again.OnTrayRotation = {0, 90, 0};
    other.ItemType = static_cast<TRMGameItemType>(5);
    const TRMIconBaker baker(TRMGameItemsEditorConfig({first, again, other}));
    const std::vector<TRMIconBaker::Icon> icons = baker.Bake();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].Kind, first.ItemType);
    EXPECT_EQ(icons[1].Kind, other.ItemType);
    const std::vector<TRMIconBaker::Icon> alone = TRMIconBaker(TRMGameItemsEditorConfig({first})).Bake();
    EXPECT_EQ(FarPixels(icons[0].Image, alone[0].Image, 0), 0) << "the first entry's pose";

    const test::TempAssetFolder folder("trm-icons");
    const fs::path root = folder.Root() / "assets";
    const std::vector<fs::path> written = baker.Write(root);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0], root / "Sprites/TripleMatch/TRMItemIcon_Item3.png");
    const std::optional<engine::Bitmap> read = engine::Bitmap::Load(written[0].string());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(FarPixels(*read, icons[0].Image, 1), 0);
}

}  // namespace
}  // namespace parlor::triplematch
