#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/LivesStateWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/TextService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/BuildDrawList.h"
#include "support/BootSceneFixture.h"

namespace parlor::mainmenucountersboottest {

using C = ResourceConfigConstants;

class MainMenuCountersBootTest : public test::BootSceneTest {
protected:
    void SetUp() override {
        Build();
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
        ASSERT_NE(menu, nullptr);
    }
    CommandService& Commands() { return ServiceLocator::Global().Get<CommandService>(); }
    int Coins() { return ServiceLocator::Global().Get<InventoryDataProvider>().GetResourceAmount(C::Coins); }

    MultiGameplayMainMenuScreen* menu = nullptr;
};

TEST_F(MainMenuCountersBootTest, TheMenuShowsTheCoinsAndLivesOwnedAndFollowsTheirCommands) {
    CoinsWidgetView* coins = menu->CoinsWidget();
    LivesStateWidget* lives = menu->LivesWidget();
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(lives, nullptr);
    EXPECT_EQ(coins->AmountText()->GetText(), std::to_string(Coins()));
    EXPECT_EQ(lives->LivesText()->GetText(), "5");
    EXPECT_EQ(lives->LivesTimerText()->GetText(), "Full");
    EXPECT_TRUE(coins->CoinsShopButton()->Button()->Interactable()) << "the counter opens the shop tab";

    AddResourcesCommandExtensions::ExecuteAddResourcesCommand(Commands(), ResourceCollection{ResourceData(C::Coins, 250)},
                                                              ResourceChanged::Source::Cheat, std::optional<std::string>());
    EXPECT_EQ(coins->AmountText()->GetText(), std::to_string(Coins()));
    ConsumeMinigameLifeCommandExtensions::ExecuteConsumeMinigameLifeCommand(Commands());
    EXPECT_EQ(lives->LivesText()->GetText(), "4");
    EXPECT_EQ(lives->LivesTimerText()->GetText(), "30m");

    std::set<std::string> ids;
    for (auto* id : menu->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>(true)) ids.insert(id->Id().Id);
    EXPECT_TRUE(ids.count(MetaWidgetTemplates::CoinsShopButtonId));
    EXPECT_TRUE(ids.count(MetaWidgetTemplates::LivesShopButtonId));

    engine::DrawList list;
    engine::BuildDrawList(*engine, list, 540, 960);
    engine::SpriteLibrary sprites;
    engine::TextService text;
    engine::SoftwareRenderer renderer(sprites, text);
    renderer.Render(list);
    const std::string png = (std::filesystem::path(::testing::TempDir()) / "main_menu_counters.png").string();
    EXPECT_TRUE(renderer.SavePng(png)) << png;
}

}  // namespace parlor::mainmenucountersboottest
