/*
 * Checks loading by GUID reference: sprites and prefabs that resolve, the misses with the fallback
 * each gives, and the crash report a miss leaves behind. SetUp fills the catalogue before booting,
 * and the tests then build references to those GUIDs or to unknown ones. Loads are tasks, so
 * results are mostly fetched through Await, which ticks the engine while a load is pending. The
 * last tests cover the helpers that also assign a loaded sprite to an image or pick the service to
 * load with.
 */
#include "Services/AssetReference/AssetReferenceService.h"

#include <gtest/gtest.h>

#include <string>

#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "support/UiServicesFixture.h"

namespace parlor::assetreferencetest {

constexpr const char* Coin = "c0000000000000000000000000000001";
// Listed in the catalogue, but with a path that has no sprite behind it. That is a failure at load
// time, unlike a GUID the catalogue does not know.
constexpr const char* Missing = "c0000000000000000000000000000002";
constexpr const char* Card = "c0000000000000000000000000000003";

// No template carries this component, so a typed load asking for it has to fail. Its name appears
// in the expected report text.
class Badge : public engine::Component {};

class AssetReferenceServiceTest : public test::UiServicesTest {
protected:
    void SetUp() override {
        catalog->Register({Coin, {}, engine::AssetKind::Sprite, "Sprites/coin.png"});
        catalog->Register({Missing, {}, engine::AssetKind::Sprite, "Sprites/no_such_sprite.png"});
        // The root gets a RectTransform and nothing else, enough for an untyped load but not for
        // one typed by Badge.
        RegisterTemplateAsset(Card, [](engine::GameObject& root) { root.EnsureRectTransform(); });
        Boot();
    }
    // Counts by exact title; each comparison adds 0 or 1.
    std::size_t Reports(const std::string& title) const {
        std::size_t n = 0;
        for (const auto& report : crashlytics.Reports()) n += report.Title == title;
        return n;
    }
    // Ticks at most five frames, and none for a task that is already complete. The task is taken
    // by value, so a named one has to be moved in.
    template <class T>
    T Await(engine::Task<T> task) {
        for (int i = 0; i < 5 && !task.IsCompleted(); ++i) Tick();
        return task.Result();
    }
};

TEST_F(AssetReferenceServiceTest, SpritesLoadByReferenceWithTheFallbackOnAnyMiss) {
    struct Case {
        const char* name;
        VTSpriteReference reference;
        const char* sprite;
        // What this case adds by itself, not a running total.
        std::size_t reports;  // "SpriteLoadFailed"
    };
    // An empty reference gives the fallback "white" quietly, while a reference that is set but
    // cannot be resolved gives the same fallback and one report.
    const Case cases[] = {
        {"known", VTSpriteReference(SerializableGuid(Coin), "ignored"), "coin", 0},
        {"empty GUID", VTSpriteReference(), "white", 0},
        {"not in the catalogue", VTSpriteReference(SerializableGuid("c00000000000000000000000000000ff")), "white", 1},
        {"no such sprite", VTSpriteReference(SerializableGuid(Missing)), "white", 1},
    };
    // Reports pile up over the loop, so the expected total grows with it: 0, 0, 1, 2.
    std::size_t expectedReports = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(Await(assets.LoadSpriteAsync(c.reference)), c.sprite) << c.name;
        expectedReports += c.reports;
        EXPECT_EQ(Reports("SpriteLoadFailed"), expectedReports) << c.name;
    }
    // cases[3] is the last miss of the loop, so the newest report must carry its reference.
    EXPECT_EQ(crashlytics.Reports().back().Text, cases[3].reference.ToString());
    EXPECT_TRUE(assets.LoadSpriteAsync(VTSpriteReference()).IsCompleted());  // the catalogue is not asked
}

TEST_F(AssetReferenceServiceTest, ATemplateLoadsUntypedOrTypedByItsComponent) {
    std::optional<Prefab<>> untyped = Await(assets.LoadPrefabReferenceAsync(VTPrefabReference<>(SerializableGuid(Card))));
    ASSERT_TRUE(untyped);
    EXPECT_EQ(untyped->Key, Card);
    // This GUID is a sprite entry, so asking for it as a prefab gives an empty optional.
    EXPECT_FALSE(Await(assets.LoadPrefabReferenceAsync(VTPrefabReference<>(SerializableGuid(Missing)))));

    // The template itself loads; the result is empty because its root has no Badge, and the report
    // names both the type and the GUID.
    EXPECT_FALSE(Await(assets.LoadPrefabReferenceAsync<Badge>(VTPrefabReference<Badge>(SerializableGuid(Card)))));
    ASSERT_EQ(Reports("PrefabMissingType"), 1u);
    EXPECT_EQ(crashlytics.Reports().back().Text,
              std::string("Loaded Prefab but it is missing type: Badge. Reference: ") + Card);
    // Looking for the component needs an instance for a moment. If it stayed, every typed load
    // would leave an object in the staging scene.
    EXPECT_EQ(engine->Scenes().StagingScene().RootCount(), 0u);  // the probe is gone
}

TEST_F(AssetReferenceServiceTest, AReferenceInstantiatesUnderItsParent) {
    engine::GameObject* made = Await(assets.InstantiateReferenceAsync(VTPrefabReference<>(SerializableGuid(Card)),
                                                                       engine::Vector3{5, 6, 0}, 0, canvasRoot));
    // A fatal check, because the lines after it dereference the pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), canvasRoot);
    EXPECT_EQ(made->GetTransform().Position(), (engine::Vector3{5, 6, 0}));
}

TEST_F(AssetReferenceServiceTest, LoadAndAssignPutsTheSpriteOnALiveImageOnly) {
    auto* image = canvasRoot->CreateChild("Icon")->AddComponent<engine::Image>();
    auto* raw = canvasRoot->CreateChild("Tiles")->AddComponent<engine::RawImage>();
    // The helper both assigns the sprite and gives back its key, so a caller can tell "coin" from
    // the fallback.
    EXPECT_EQ(Await(AssetReferencesExtensions::LoadAndAssign(VTSpriteReference(SerializableGuid(Coin)), image)), "coin");
    EXPECT_EQ(image->Sprite(), "coin");
    Await(AssetReferencesExtensions::LoadAndAssign(VTSpriteReference(SerializableGuid(Coin)), raw));
    EXPECT_EQ(raw->Texture(), "coin");

    // Destroyed during the load: skipped without a report.
    engine::Task<std::string> load = AssetReferencesExtensions::LoadAndAssign(VTSpriteReference(SerializableGuid(Coin)), image);
    // The image was alive when the load was requested and goes before its result is awaited. The
    // caller still receives the key; only the assignment is dropped.
    engine->Destroy(&image->GetGameObject());
    EXPECT_EQ(Await(std::move(load)), "coin");
    EXPECT_TRUE(crashlytics.Reports().empty());

    // Already gone: reported, nothing assigned, the fallback given.
    EXPECT_EQ(Await(AssetReferencesExtensions::LoadAndAssign(VTSpriteReference(SerializableGuid(Coin)),
                                                              engine::Ref<engine::Image>())),
              "white");
    ASSERT_EQ(Reports("InvalidSpriteAssign"), 1u);
    EXPECT_EQ(crashlytics.Reports().back().Text, std::string("Assigning reference to null image. Ref: Sprite ") + Coin + "[]");
}

TEST_F(AssetReferenceServiceTest, WithoutALiveServiceTheGlobalOneLoads) {
    engine::Ref<AssetReferenceService> gone = canvasRoot->AddComponent<AssetReferenceService>();
    // The Ref outlives the component: after this and a tick, `gone` names a service that no longer
    // exists. Load must then use the global one, just as it does when no service is passed.
    engine->Destroy(gone.Get());
    Tick();
    EXPECT_EQ(Await(AssetReferencesExtensions::Load(VTSpriteReference(SerializableGuid(Coin)))), "coin");
    EXPECT_EQ(Await(AssetReferencesExtensions::Load(VTSpriteReference(SerializableGuid(Coin)), gone)), "coin");
}

}  // namespace parlor::assetreferencetest
