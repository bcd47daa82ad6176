/*
 * Builds the running game through the boot fixture and checks that bottles made from its
 * registered templates can draw liquid and pour into each other. Each test calls Build and ticks
 * once before it uses the templates, then instantiates bottles and works on their controllers.
 * Unlike tests on hand-made bottles, these depend on the game's own setup having wired up the
 * layers, the hidden markers and the pour receiver.
 */
#include <gtest/gtest.h>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleTemplates.h"
#include "Game/Minigames/LiquidSort/Bottle/FillEventArgs.h"
#include "Game/Minigames/LiquidSort/Bottle/MultiPourReceiver.h"
#include "Game/Minigames/LiquidSort/Bottle/LiquidController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/world/MeshRenderer2D.h"
#include "engine/world/SpriteRenderer.h"
#include "support/BootSceneFixture.h"

namespace parlor::liquidsort {
namespace {

class BottleBootTest : public parlor::test::BootSceneTest {};

TEST_F(BottleBootTest, TheRunningGameBuildsBottlesThatDrawTheirLiquid) {
    Build();
    Tick();
    // Both templates are required, as the bottle needs a liquid layer for each unit it is given.
    ASSERT_TRUE(engine->Templates().Has(BottleTemplates::Bottle));
    ASSERT_TRUE(engine->Templates().Has(BottleTemplates::LiquidLayer));
    engine::GameObject* object = engine->Templates().Instantiate(BottleTemplates::Bottle);
    auto* bottle = object->GetComponent<BottleController>();
    ASSERT_NE(bottle, nullptr);
    // Two plain units and one hidden unit make three layers. The hidden one was added last, so it
    // is layer 2, whose marker is checked below.
    bottle->AddLiquid({0.9f, 0.2f, 0.2f, 1}, false, 2);
    bottle->AddLiquid({0.4f, 0.4f, 0.45f, 1}, true, 1);
    Tick();
    ASSERT_EQ(bottle->LiquidLayers().size(), 3u);
    // A layer with no indices would draw nothing, so a filled index list after one tick shows that
    // its mesh was built.
    for (LiquidController* layer : bottle->LiquidLayers()) EXPECT_FALSE(layer->Renderer()->Indices().empty());
    EXPECT_TRUE(bottle->LiquidLayers()[2]->HiddenSprite()->GetGameObject().ActiveSelf());
    engine->DestroyImmediate(object);
}

TEST_F(BottleBootTest, TheRunningGamePoursBetweenItsBottlesThroughTheReceiver) {
    Build();
    Tick();
    engine::GameObject* from = engine->Templates().Instantiate(BottleTemplates::Bottle);
    engine::GameObject* into = engine->Templates().Instantiate(BottleTemplates::Bottle);
    from->GetTransform().SetPosition({-2, 0, 0});
    into->GetTransform().SetPosition({2, 0, 0});
    auto* source = from->GetComponent<BottleController>();
    auto* destination = into->GetComponent<BottleController>();
    source->Init();
    destination->Init();
    source->AddLiquid({0.9f, 0.2f, 0.2f, 1}, false, 2);
    Tick();
    ASSERT_NE(destination->PourReceiver(), nullptr) << "every bottle takes pours";
    int filled = 0;
    auto connection = destination->FillCompleted().Connect([&](const FillEventArgs&) { ++filled; });
    // The task is held while frames pass: at 30 frames the destination must still be receiving,
    // and by 90 the pour must have completed.
    engine::Task<void> pour = source->ExecutePourAnimationAsync(*destination, 2, nullptr);
    Tick(30);
    EXPECT_TRUE(destination->IsReceivingPour());
    Tick(60);
    EXPECT_TRUE(pour.IsCompletedSuccessfully());
    // Two units were poured but the event came once, so it counts pours and not units.
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(source->IsEmpty());
    EXPECT_EQ(destination->UnitCount(), 2);
    engine->DestroyImmediate(from);
    engine->DestroyImmediate(into);
}

}  // namespace
}  // namespace parlor::liquidsort
