#include "engine/assets/AssetLoader.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteLibrary.h"
#include "support/TempAssetFolder.h"

namespace {

using engine::AssetKind;
using engine::AssetLoader;

class AssetLoaderTest : public ::testing::Test {
protected:
    AssetLoaderTest() {
        catalog.Register({"tpl", {}, AssetKind::Template, ""});
        catalog.Register({"unbuilt", {}, AssetKind::Template, ""});
        catalog.Register({"coin", {}, AssetKind::Sprite, "Sprites/Meta/coin.png"});
        catalog.Register({"ghost", {}, AssetKind::Sprite, "Sprites/ghost.png"});
        catalog.Register({"lives", {"configs"}, AssetKind::Config, "Configs/Lives.json"});
        engine.Templates().Register("tpl", [](engine::GameObject& root) { root.CreateChild("Part"); });
    }

    engine::Engine engine;
    engine::AssetCatalog catalog;
    engine::SpriteLibrary sprites{8};
};

TEST_F(AssetLoaderTest, LoadsCompleteAtTheNextFrame) {
    auto key = AssetLoader::LoadTemplateAsync(&catalog, "tpl");
    EXPECT_FALSE(key.IsCompleted());
    engine.Tick(1.0f / 60);
    ASSERT_TRUE(key.IsCompletedSuccessfully());
    EXPECT_EQ(key.Result(), "tpl");
}

TEST_F(AssetLoaderTest, AddressesYieldWhatTheirKindNames) {
    struct Case {
        const char* address;
        std::optional<std::string> templateKey;
        std::optional<std::string> sprite;
    };
    const Case cases[] = {
        {"tpl", "tpl", std::nullopt},
        {"coin", std::nullopt, "coin"},        // the file's stem keys the sprite
        {"ghost", std::nullopt, std::nullopt}, // no such sprite in the library
        {"lives", std::nullopt, std::nullopt},
        {"nowhere", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        auto key = AssetLoader::LoadTemplateAsync(&catalog, c.address);
        auto sprite = AssetLoader::LoadSpriteAsync(&catalog, c.address, &sprites);
        engine.Tick(1.0f / 60);
        EXPECT_EQ(key.Result(), c.templateKey) << c.address;
        EXPECT_EQ(sprite.Result(), c.sprite) << c.address;
    }
    auto noCatalog = AssetLoader::LoadTemplateAsync(nullptr, "tpl");
    engine.Tick(1.0f / 60);
    EXPECT_EQ(noCatalog.Result(), std::nullopt);
}

// A sprite entry whose key no procedural sprite has is read from its PNG by the first load and
// kept: a later load finds it in the library though the file is gone.
TEST_F(AssetLoaderTest, ASpriteFileIsReadIntoTheLibraryOnceByItsFirstLoad) {
    parlor::test::TempAssetFolder folder("sprite-load");
    folder.Write("Catalog/catalog.json", R"({"entries":[
        {"address":"badge","kind":"sprite","file":"Sprites/badge_red.png"},
        {"address":"broken","kind":"sprite","file":"Sprites/broken.png"},
        {"address":"absent","kind":"sprite","file":"Sprites/absent.png"}]})");
    folder.Write("Sprites/broken.png", "not a picture");
    engine::Bitmap red(6, 4);
    red.Fill({200, 10, 10, 255});
    ASSERT_TRUE(red.SavePng((folder.Root() / "Sprites/badge_red.png").string()));
    const engine::AssetCatalog onDisk(folder.Root());

    const struct {
        const char* address;
        std::optional<std::string> sprite;
    } cases[] = {{"badge", "badge_red"}, {"broken", std::nullopt}, {"absent", std::nullopt}};
    for (const auto& c : cases) {
        auto sprite = AssetLoader::LoadSpriteAsync(&onDisk, c.address, &sprites);
        engine.Tick(1.0f / 60);
        EXPECT_EQ(sprite.Result(), c.sprite) << c.address;
    }
    const engine::Sprite* loaded = sprites.Find("badge_red");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 6);
    EXPECT_EQ(loaded->image.Pixel(2, 2).r, 200);

    std::filesystem::remove(folder.Root() / "Sprites/badge_red.png");
    auto again = AssetLoader::LoadSpriteAsync(&onDisk, "badge", &sprites);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(again.Result(), "badge_red");
}

TEST_F(AssetLoaderTest, ACataloguedTemplateWithoutABuilderFails) {
    auto key = AssetLoader::LoadTemplateAsync(&catalog, "unbuilt");
    engine.Tick(1.0f / 60);
    EXPECT_THROW(key.Result(), engine::TemplateError);
}

TEST_F(AssetLoaderTest, AnInstanceIsPlacedUnderItsParentUnlessTheParentDied) {
    engine::GameObject* parent = engine.Scenes().ActiveScene().CreateObject("Parent");
    auto made = AssetLoader::InstantiateAsync(&catalog, "tpl", {3, 4, 0}, 90, parent);
    engine.Tick(1.0f / 60);
    ASSERT_NE(made.Result(), nullptr);
    EXPECT_EQ(made.Result()->Parent(), parent);
    EXPECT_EQ(made.Result()->GetTransform().Position(), (engine::Vector3{3, 4, 0}));
    EXPECT_FLOAT_EQ(made.Result()->GetTransform().Rotation(), 90);

    auto orphan = AssetLoader::InstantiateAsync(&catalog, "tpl", {}, 0, parent);
    engine.DestroyImmediate(parent);
    engine.Tick(1.0f / 60);
    EXPECT_EQ(orphan.Result(), nullptr);
}

}  // namespace
