#include <gtest/gtest.h>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/BottleTemplates.h"
#include "Game/Minigames/LiquidSort/Bottle/LiquidController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/world/MeshRenderer2D.h"
#include "engine/world/SpriteRenderer.h"
#include "support/BootSceneFixture.h"

namespace parlor::liquidsort {
namespace {

class BottleBootTest : public parlor::test::BootSceneTest {};

TEST_F(BottleBootTest, TheRunningGameBuildsBottlesThatDrawTheirLiquid) {
    Build();
    Tick();
    ASSERT_TRUE(engine->Templates().Has(BottleTemplates::Bottle));
    ASSERT_TRUE(engine->Templates().Has(BottleTemplates::LiquidLayer));
    engine::GameObject* object = engine->Templates().Instantiate(BottleTemplates::Bottle);
    auto* bottle = object->GetComponent<BottleController>();
    ASSERT_NE(bottle, nullptr);
    bottle->AddLiquid({0.9f, 0.2f, 0.2f, 1}, false, 2);
    bottle->AddLiquid({0.4f, 0.4f, 0.45f, 1}, true, 1);
    Tick();
    ASSERT_EQ(bottle->LiquidLayers().size(), 3u);
    for (LiquidController* layer : bottle->LiquidLayers()) EXPECT_FALSE(layer->Renderer()->Indices().empty());
    EXPECT_TRUE(bottle->LiquidLayers()[2]->HiddenSprite()->GetGameObject().ActiveSelf());
    engine->DestroyImmediate(object);
}

}  // namespace
}  // namespace parlor::liquidsort
