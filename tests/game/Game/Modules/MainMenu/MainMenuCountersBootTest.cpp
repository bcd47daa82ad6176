/*
 * Boots the game to its main menu and checks that the coin and life counters and the profile
 * button show the player's data and follow the commands that change it. A test finds the widget
 * inside the open menu, runs a command through the command service and looks at the widget again.
 * The counters must be right as soon as the command returns, while the avatar arrives after some
 * ticks and is waited for. The counter test also draws the menu in software and saves a picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Game/Modules/PlayerProfile/PlayerProfileDataProvider.h"
#include "Game/Modules/PlayerProfile/SelectAvatarCommand.h"
#include "Services/ConfigService/ConfigService.h"
#include "Ui/Components/PlayerProfile/ActivePlayerProfileWidget.h"
#include "Ui/Components/PlayerProfile/PlayerProfileEntryButtonWidget.h"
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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/BuildDrawList.h"
#include "support/BootSceneFixture.h"

namespace parlor::mainmenucountersboottest {

using C = ResourceConfigConstants;

class MainMenuCountersBootTest : public test::BootSceneTest {
protected:
    // A fatal assertion here keeps the test body from running, so the tests can use menu without
    // checking it again.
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
    // Coins() is read again, so the text is compared with the new total after the 250. No tick
    // lies between the command and the check: the counter has to follow at once.
    EXPECT_EQ(coins->AmountText()->GetText(), std::to_string(Coins()));
    ConsumeMinigameLifeCommandExtensions::ExecuteConsumeMinigameLifeCommand(Commands());
    // One of the five lives is spent, so the timer text leaves "Full" and shows a time.
    EXPECT_EQ(lives->LivesText()->GetText(), "4");
    EXPECT_EQ(lives->LivesTimerText()->GetText(), "30m");

    std::set<std::string> ids;
    // The ids are gathered from the whole menu, so the two shop buttons are found wherever they
    // sit in it.
    for (auto* id : menu->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>(true)) ids.insert(id->Id().Id);
    EXPECT_TRUE(ids.count(MetaWidgetTemplates::CoinsShopButtonId));
    EXPECT_TRUE(ids.count(MetaWidgetTemplates::LivesShopButtonId));

    engine::DrawList list;
    engine::BuildDrawList(*engine, list, 540, 960);
    // The sprite library and the text service are local to this picture. The check is only that
    // the file can be written; no pixels are compared.
    engine::SpriteLibrary sprites;
    engine::TextService text;
    engine::SoftwareRenderer renderer(sprites, text);
    renderer.Render(list);
    const std::string png = (std::filesystem::path(::testing::TempDir()) / "main_menu_counters.png").string();
    EXPECT_TRUE(renderer.SavePng(png)) << png;
}

// The menu's profile button shows the player's avatar, loaded from the catalogue into the host's
// sprites, and follows a new choice.
class ProfileButtonBootTest : public test::BootSceneTest {
protected:
    // The library has to be current before Build starts the game, so that the avatar loads into
    // it. The destructor body clears the pointer before the member is destroyed, so the global one
    // is not left dangling for the next test.
    ProfileButtonBootTest() { engine::SpriteLibrary::SetCurrent(&sprites); }
    ~ProfileButtonBootTest() override { engine::SpriteLibrary::SetCurrent(nullptr); }
    engine::SpriteLibrary sprites;
};

TEST_F(ProfileButtonBootTest, TheProfileButtonShowsTheChosenAvatarAndFollowsANewChoice) {
    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    MultiGameplayMainMenuScreen* menu = nullptr;
    Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
    ASSERT_NE(menu, nullptr);
    auto* button = menu->GetGameObject().GetComponentInChildren<PlayerProfileEntryButtonWidget>(true);
    ASSERT_NE(button, nullptr);
    auto* avatar = button->GetGameObject().GetComponentInChildren<ActivePlayerProfileWidget>(true);
    ASSERT_NE(avatar, nullptr) << "the button holds the avatar";
    // Reads the sprite name anew at each call, since it changes once an avatar has loaded.
    const auto shown = [&] { return avatar->AvatarImage()->Sprite(); };
    const ResourceConfig* selected = ServiceLocator::Global().Get<PlayerProfileDataProvider>().GetSelectedAvatar();
    ASSERT_NE(selected, nullptr);
    ASSERT_TRUE(TickUntil([&] { return shown().starts_with("avatar_"); })) << shown();
    const std::string first = shown();

    ResourceConfig* owl = nullptr;
    ASSERT_TRUE(Find<ConfigService>().TryGetConfig(SerializableGuid("5a7a0000000040008000000000000006").Value(), owl));
    // Were the owl already chosen, the wait below would succeed without any change.
    ASSERT_NE(owl, selected) << "a new player starts with another avatar";
    SelectAvatarCommandExtensions::ExecuteSelectAvatarCommand(Find<CommandService>(), owl);
    ASSERT_TRUE(TickUntil([&] { return shown() == "avatar_owl"; })) << shown();
    EXPECT_NE(first, "avatar_owl");
}

}  // namespace parlor::mainmenucountersboottest
