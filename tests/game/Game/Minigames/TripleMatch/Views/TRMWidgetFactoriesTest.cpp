/*
 * Makes the sound, tray, platform and spawner widgets through their asynchronous factories and
 * checks the parent, parameters and placement they end up with. The fixture registers a spawner
 * template whose lens and layer counts give results that can be worked out by hand. Each factory
 * task goes through Made, which ticks the engine and hands back the finished widget. The last test
 * leaves the factories aside and instantiates item templates directly, to check the kind stored in
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Views/ObjectSpawnerWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldTemplates.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameItemImportSettings.h"
#include "Game/Minigames/TripleMatch/Views/TRMSfxWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayPlatformWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMViewTemplates.h"
#include "Game/Minigames/TripleMatch/Views/TRMWidgetExtensions.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "TRMTrayHarness.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"

namespace parlor::triplematch::test {
namespace {

constexpr const char* FactoriesSpawnerKey = "test/spawner";
constexpr const char* FactoriesFruitKey = "test/fruit";

// The widgets made through their factories on the booted framework; a spawner whose camera looks
// along the field camera's axis from 20 units away, through a lens of 90 degrees.
class TRMWidgetFactoriesTest : public TRMTrayTest {
protected:
    void SetUp() override {
        // Has to run first, since the registrations below already use the engine it prepares.
        TRMTrayTest::SetUp();
        engine->Templates().Register(FactoriesFruitKey, [](engine::GameObject& root) { root.CreateChild("Look"); });
        engine->Templates().Register(FactoriesSpawnerKey, [this](engine::GameObject& root) {
            auto* spawner = root.AddComponent<ObjectSpawnerWidget>();
            spawner->fieldOfView = 90;
            spawner->fruitPrefabs = {{FactoriesFruitKey}};
            // Read when the template is instantiated, not when it is registered, so the spawner
            // gets the fixture's counts as they stand at that moment.
            spawner->_layers = layers;
            // The walls and their anchor stand beside the spawner, not under it.
            engine::Scene& scene = engine->Scenes().ActiveScene();
            spawner->wallsTransform = scene.CreateObject("Walls");
            for (auto& wall : spawner->walls) wall = scene.CreateObject("Wall");
        });
        parent = engine->Scenes().ActiveScene().CreateObject("Parent");
    }
    // Gives the task two ticks to finish. The result is read only from a completed task; otherwise
    // the caller gets null, so each test asserts on the pointer before using it.
    template <class T>
    T* Made(engine::Task<T*> task) {
        Tick(2);
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompleted() ? task.Result() : nullptr;
    }
    IPrefabFactoryService& Factory() { return ServiceLocator::Global().Get<IPrefabFactoryService>(); }

    std::vector<int> layers{2, 0, -1, 3};
    engine::GameObject* parent = nullptr;
};

TEST_F(TRMWidgetFactoriesTest, EachFactoryMakesItsWidgetUnderTheParentSetUpWithItsArguments) {
    TRMSfxWidget* sfx = Made(TRMSfxWidgetExtensions::InstantiateSetupAsync({TRMViewTemplates::Sfx}, Factory(), {}, parent));
    ASSERT_NE(sfx, nullptr);
    EXPECT_NE(sfx->Params(), nullptr) << "no arguments: empty parameters";

    // The sound widget made above is handed on, and the tray must keep that same object in its
    // parameters.
    TRMTrayWidget* tray = Made(TRMTrayWidgetExtensions::InstantiateSetupAsync({TRMViewTemplates::Tray}, Factory(), {}, parent, sfx));
    ASSERT_NE(tray, nullptr);
    ASSERT_NE(tray->Params(), nullptr);
    EXPECT_EQ(tray->Params()->SfxWidget, sfx);

    TRMTrayPlatformWidget* platform =
        Made(TRMTrayPlatformWidgetExtensions::InstantiateSetupAsync({TRMViewTemplates::Platform}, Factory(), {1, 2, 0}, parent, 3, 7));
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(platform->Params(), nullptr);
    EXPECT_EQ(platform->Params()->Index, 3);
    EXPECT_EQ(platform->Params()->Total, 7);
    EXPECT_FLOAT_EQ(platform->GetTransform().Position().x, 1);
    // The casts to the common base let three different widget types share one list.
    for (engine::Component* made : {static_cast<engine::Component*>(sfx), static_cast<engine::Component*>(tray), static_cast<engine::Component*>(platform)})
        EXPECT_EQ(made->GetGameObject().Parent(), parent);
}

TEST_F(TRMWidgetFactoriesTest, TheSpawnerWallsInTheViewAndScattersEachLayersCountAtItsOwnHeight) {
    // A fixed seed makes the scatter repeat from run to run.
    engine::Random::InitState(7);
    ObjectSpawnerWidget* spawner = Made(ObjectSpawnerWidgetExtensions::InstantiateSetupAsync({FactoriesSpawnerKey}, Factory(), {}, parent));
    ASSERT_NE(spawner, nullptr);
    // 20 units away through 90 degrees: 20 high each side of the centre, 20 × aspect wide.
    const float hh = 20, hw = 20 * fieldCamera->aspect;
    // Half of 90 degrees has a tangent of 1, so the half height equals the distance of 20.
    float w = 0, h = 0;
    spawner->CalculateCameraExtents(w, h, {});
    EXPECT_NEAR(h, hh, 1e-3f);
    EXPECT_NEAR(w, hw, 1e-3f);
    // The insets are shares of the full view, 40 high: the upper wall stands at 20 - 6 = 14 and
    // the lower one at 8 - 20 = -12. The side walls come in by a twentieth of the full width, to
    // 0.9 of the half width.
    const engine::Vector3 expected[] = {{0, 0, hh - 2 * hh * 0.15f}, {hw - 2 * hw * 0.05f, 0, 0}, {0, 0, 2 * hh * 0.2f - hh}, {2 * hw * 0.05f - hw, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 at = spawner->walls[static_cast<std::size_t>(i)].Get()->GetTransform().Position();
        EXPECT_NEAR(at.x, expected[i].x, 1e-3f) << "wall " << i;
        EXPECT_NEAR(at.z, expected[i].z, 1e-3f) << "wall " << i;
    }

    // Layers of 2, 0, -1 and 3: five templates, the last three on the fourth layer's height.
    engine::GameObject& self = spawner->GetGameObject();
    // The zero and the negative count both add nothing: 2 + 0 + 0 + 3.
    ASSERT_EQ(self.ChildCount(), 5u);
    // Holds the least x, greatest x, least z and greatest z, in that order.
    const auto rect = spawner->CalculateSpawnRect();
    int low = 0, high = 0;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        const engine::Vector3 at = self.Child(i)->GetTransform().Position();
        EXPECT_GE(at.x, rect[0]);
        EXPECT_LE(at.x, rect[1]);
        EXPECT_GE(at.z, rect[2]);
        EXPECT_LE(at.z, rect[3]);
        // Adding the comparison counts one for a match. Low and high together must make five, so
        // no object lies at another height; the empty layers between still take up their steps.
        low += std::abs(at.y) < 1e-4f;
        high += std::abs(at.y - 3 * ObjectSpawnerWidget::LayerYOffset) < 1e-4f;
    }
    EXPECT_EQ(low, 2);
    EXPECT_EQ(high, 3) << "a layer's height follows its index";

    // Nearer the camera the view is narrower: a new scatter stays inside the smaller rectangle.
    fieldCamera->position = fieldCamera->Forward() * -10.0f;
    // From 10 units away the same lens shows 10 to each side of the centre. Spawning again must
    // replace the five objects, not add to them, and the tick lets the old ones go before they are
    // counted.
    spawner->SpawnInEditor();
    Tick();
    spawner->CalculateCameraExtents(w, h, {});
    EXPECT_NEAR(h, 10, 1e-3f);
    EXPECT_EQ(self.ChildCount(), 5u) << "the first scatter was cleared";
    for (std::size_t i = 0; i < self.ChildCount(); ++i) EXPECT_LE(std::abs(self.Child(i)->GetTransform().Position().z), 10.0f);
}

TEST_F(TRMWidgetFactoriesTest, EveryItemTemplateCarriesItsKindInItsImportSettings) {
    TRMFieldTemplates::Register(engine->Templates());
    // The first kind, one from the middle and the last one, so both ends of the range are covered.
    for (int n : {0, 7, TRMFieldTemplates::ItemKinds - 1}) {
        const auto kind = static_cast<TRMGameItemType>(n);
        engine::GameObject* item = engine->Templates().Instantiate(TRMFieldTemplates::ItemAddress(kind), parent);
        ASSERT_NE(item, nullptr);
        const auto* settings = item->GetComponent<TRMGameItemImportSettings>();
        ASSERT_NE(settings, nullptr) << n;
        EXPECT_TRUE(settings->HasType);
        EXPECT_EQ(settings->Type, kind);
    }
}

}  // namespace
}  // namespace parlor::triplematch::test
