/*
 * Holds the shipped avatar assets to the drawing tool and to the game's configuration. The first
 * test redraws each name in AvatarArt::Names() and compares the result with its PNG pixel by
 * pixel. The second follows each profile avatar from its id through the catalog to a config, on to
 * a sprite and its file, then compares the pictures reached with the names the tool draws. Both
 * read the assets from disk, so stale files fail them as surely as changed code.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ShippedAssets.h"
#include "engine/render/Bitmap.h"
#include "support/TestPaths.h"
#include "tools/avatars/AvatarArt.h"

namespace parlor {
namespace {

namespace fs = std::filesystem;
using avatars::AvatarArt;


// The shipped pictures are what the tool draws: a change to the drawing that was not shipped (or
// a hand-edited PNG) shows here. One step of rounding is allowed where the PNG's straight alpha
// meets the premultiplied pixels.
TEST(AvatarArtTest, EveryShippedAvatarPictureIsWhatTheToolDraws) {
    ASSERT_FALSE(AvatarArt::Names().empty());
    for (const std::string& name : AvatarArt::Names()) {
        SCOPED_TRACE(name);
        const engine::Bitmap drawn = AvatarArt::Draw(name);
        ASSERT_EQ(drawn.Width(), AvatarArt::Size);
        const std::optional<engine::Bitmap> shipped =
            engine::Bitmap::Load((fs::path(PARLOR_ASSETS_DIR) / "Sprites" / ("avatar_" + name + ".png")).string());
        ASSERT_TRUE(shipped.has_value()) << "run parlor_avatars assets/Sprites";
        ASSERT_EQ(shipped->Width(), drawn.Width());
        ASSERT_EQ(shipped->Height(), drawn.Height());
        // The asserts above made both sizes equal, so one pair of coordinates is valid in both
        // bitmaps.
        int worst = 0, opaque = 0;
        for (int y = 0; y < drawn.Height(); ++y)
            for (int x = 0; x < drawn.Width(); ++x) {
                const engine::Rgba8 a = drawn.Pixel(x, y), b = shipped->Pixel(x, y);
                // Channels widen to int before the subtraction, so 0 against 1 gives -1 and counts
                // as a distance of 1 instead of wrapping.
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
                opaque += a.a == 255;
            }
        EXPECT_LE(worst, 1);
        // A disc that touches the sides of its square covers about 78% of it, so asking for half
        // leaves room for soft edges and still fails an empty drawing.
        EXPECT_GT(opaque, drawn.Width() * drawn.Height() / 2) << "a face on a full disc, not a blank square";
    }
    EXPECT_TRUE(AvatarArt::Draw("unicorn").Empty()) << "an unknown name draws nothing";
}

// The profile's avatars as shipped: each names a picture the tool draws, through a catalogued
// sprite whose file is there, and every player starts owning them, the default first.
TEST(AvatarArtTest, TheProfilesAvatarsAreCataloguedWithTheirPicturesAndOwnedFromTheStart) {
    const nlohmann::json catalog = test::ReadShippedAsset("Catalog/catalog.json");
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> kinds;
    for (const nlohmann::json& entry : catalog["entries"]) {
        files[entry.value("address", "")] = entry.value("file", "");
        kinds[entry.value("address", "")] = entry.value("kind", "");
    }
    const nlohmann::json profile = test::ReadShippedAsset("Configs/PlayerProfileConfig.json");
    ASSERT_EQ(profile["Avatars"].size(), AvatarArt::Names().size());
    EXPECT_EQ(profile["DefaultAvatar"], profile["Avatars"][0]);
    std::set<std::string> started;
    const nlohmann::json start = test::ReadShippedAsset("Configs/StartGameConfig.json");
    // An entry without an Amount reads as 0 and does not count as owned.
    for (const nlohmann::json& resource : start["StartResources"])
        if (resource.value("Amount", 0) > 0) started.insert(resource.value("Config", ""));
    std::set<std::string> pictures;
    for (const nlohmann::json& id : profile["Avatars"]) {
        const std::string avatar = id.get<std::string>();
        SCOPED_TRACE(avatar);
        // operator[] adds an empty kind for an id the catalog lacks, so this stops the test before
        // files[avatar] is used as a path.
        ASSERT_EQ(kinds[avatar], "config");
        const nlohmann::json config = test::ReadShippedAsset(files[avatar]);
        EXPECT_EQ(config.value("$type", ""), "ResourceConfig");
        const std::string icon = config["IconRef"].value("uuid", "");
        ASSERT_EQ(kinds[icon], "sprite");
        EXPECT_TRUE(fs::exists(fs::path(PARLOR_ASSETS_DIR) / files[icon])) << files[icon];
        pictures.insert(fs::path(files[icon]).stem().string());
        EXPECT_TRUE(started.contains(avatar)) << "owned from the start";
    }
    std::set<std::string> drawn;
    for (const std::string& name : AvatarArt::Names()) drawn.insert("avatar_" + name);
    // A set drops duplicates: three avatars sharing two pictures would leave two entries against
    // three names and fail here, although the counts compared at the top agree.
    EXPECT_EQ(pictures, drawn) << "one picture each, every drawn one used";
}

}  // namespace
}  // namespace parlor
