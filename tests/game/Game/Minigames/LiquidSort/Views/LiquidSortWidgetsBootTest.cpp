/*
 * Boots the real game to its main menu and checks that the shipped configs and widget templates
 * are there, then builds one veiled bottle from them. The bottle goes from config references to a
 * model, from the model through the prefab factory to a widget, and its colours are read back from
 * the controller and the veil. The boot has to come first, since the services and configs are
 * looked up in the running game.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Models/BottleModel.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortVeilWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortWidgetTemplates.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/LosePopUpConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "support/BootSceneFixture.h"

namespace parlor::liquidsort {
namespace {

class LiquidSortWidgetsBootTest : public parlor::test::BootSceneTest {};

TEST_F(LiquidSortWidgetsBootTest, TheBootedGameMakesBottleWidgetsInTheShippedColoursAndKnowsTheLoseTexts) {
    Build();
    // Everything below is looked up in the booted game, so a boot that does not reach the menu in
    // time ends the test.
    ASSERT_LT(RunToMainMenu(), 5.0);
    auto& configs = Find<ConfigService>();
    const LosePopUpConfig* texts = configs.GetConfigSingleton<LosePopUpConfig>();
    ASSERT_NE(texts, nullptr) << "the shipped lose texts load as a singleton";
    EXPECT_EQ(texts->GetTextForMiniGame(MiniGameType::LiquidSort), "Out of Pours!");
    EXPECT_EQ(texts->GetTextForMiniGame(MiniGameType::TileSort), "Game Over!") << "a game without its own text";
    for (const char* key : {LiquidSortWidgetTemplates::Bottle, LiquidSortWidgetTemplates::Platform, LiquidSortWidgetTemplates::Background,
                            LiquidSortWidgetTemplates::Stars, LiquidSortWidgetTemplates::Camera, LiquidSortWidgetTemplates::PlayOnContent})
        EXPECT_TRUE(engine->Templates().Has(key)) << key;

    // A veiled bottle of the shipped red under a veil of the shipped blue.
    const BottleItemConfigReference red(SerializableGuid("1a5d0000aa0040008000000000000100"));
    const BottleItemConfigReference blue(SerializableGuid("1a5d0000aa0040008000000000000101"));
    // A reference yields its config by id. Both are dereferenced for their fill colours later, so
    // a null one stops the test here.
    ASSERT_NE(red.Get(), nullptr);
    ASSERT_NE(blue.Get(), nullptr);
    // Four slots with two filled: the empty items count towards the capacity but not towards the
    // unit count of 2 expected below.
    auto model = std::make_shared<BottleModel>(std::vector<BottleItemModel>{{red, false}, {red, false}, {}, {}});
    model->CoverModel = BottleCoverModel(blue);
    engine::Task<LiquidSortBottleWidget*> made = LiquidSortBottleWidget::InstantiateSetupAsync(
        {LiquidSortWidgetTemplates::Bottle}, Find<IPrefabFactoryService>(), {0, 0, 0}, nullptr, 2, model);
    // The widget is made by a task, so some frames have to pass before it can be done.
    Tick(3);
    // The result is read only if the task has completed, because the second operand is skipped
    // otherwise; a null widget fails as well.
    ASSERT_TRUE(made.IsCompleted() && made.Result());
    LiquidSortBottleWidget& bottle = *made.Result();
    // Also guards the read of colour 0 on the next line.
    ASSERT_EQ(bottle.Controller()->UnitCount(), 2);
    EXPECT_TRUE(BottleController::ColorsMatch(bottle.Controller()->LiquidColors()[0], red.Get()->FillColor.ToColor()));
    EXPECT_TRUE(BottleController::ColorsMatch(bottle.Veil()->VeilColor(), blue.Get()->FillColor.ToColor()));
    EXPECT_TRUE(bottle.Veil()->IsVeilVisible());
}

}  // namespace
}  // namespace parlor::liquidsort
