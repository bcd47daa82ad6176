/*
 * Boots the whole game and checks the main menu's shared base classes in two ways. The real menu
 * is opened twice and judged by the analytics events it leaves in the journal. A small menu placed
 * in the scene by hand is run through its installer, whose calls go in the order Register, Init,
 * Activate and finally DeInit. Clicks are invoked directly on the buttons, and their effect is
 * read from the presenter's counter or from the windows that the UI manager reports as open.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/Main/MainMenuGameState.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/UiManagerService/UiScreenCommon.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Screens/MainMenuScreenInstallerBase.h"
#include "Ui/Screens/MainMenuScreenPresenterBase.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/MainThreadHelper.h"
#include "Contexts/GlobalContext.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/FixtureGameTest.h"
#include "support/AnalyticsJournal.h"

namespace parlor {
namespace {

// A scene-placed menu over the booted game: the settings button and, when asked, a play button.
class PlacedMenuView final : public MainMenuScreenBase {};

// Opens the base presenter to the tests: the using declarations make its constructors and the
// input block callable from here, and the play hook is replaced by a counter.
class PlacedMenuPresenter final : public MainMenuScreenPresenterBase<PlacedMenuView> {
public:
    using MainMenuScreenPresenterBase::MainMenuScreenPresenterBase;
    using MainMenuScreenPresenterBase::SetUiInputBlocked;
    int plays = 0;

protected:
    // Counts the clicks that get through the base class, so a blocked or disposed presenter shows
    // up as a number that stays put.
    void ProceedPlayBtnClicked() override { ++plays; }
};

class PlacedMenuInstaller final : public MainMenuScreenInstallerBase<PlacedMenuPresenter, PlacedMenuView> {
protected:
    // The base installer asks for the concrete presenter here. Ownership is shared, while the view
    // is passed by reference and belongs to its scene object.
    std::shared_ptr<PlacedMenuPresenter> CreatePresenter(ContextBase& context, PlacedMenuView& view) override {
        return std::make_shared<PlacedMenuPresenter>(context, view);
    }
};

class MainMenuScreenBasesBootTest : public test::FixtureGameTest {
protected:
    IUiManagerService& Screens() { return Find<IUiManagerService>(); }
    // The menu's first-entry flags of its visits so far, in order (null: the key is left out).
    std::vector<nlohmann::json> MenuFirstEntries() {
        MainThreadHelper::Instance().Update();
        std::vector<nlohmann::json> flags;
        for (const nlohmann::json& event : ::parlor::test::JournalLines(data.Root())) {
            // The order of the conditions matters: [] on a const JSON object requires the key to
            // exist, so "record" is looked up just for events already known to be ScreenOpened.
            // The value() call turns a missing flag into null, which keeps "left out" apart from
            // an explicit false.
            if (event.value("name", "") == "ScreenOpened" && event["record"].value("screen_id", "") == ScreenIds::MainMenu)
                flags.push_back(event["record"].value("is_first_entry", nlohmann::json()));
        }
        return flags;
    }
    // Builds the menu object with its view, buttons and installer, but makes none of the
    // installer's lifecycle calls; those are left to the test. Without a play button the view is
    // handed a null pointer in its place.
    PlacedMenuInstaller& Place(bool withPlayButton) {
        engine::GameObject* root = engine->Scenes().ActiveScene().CreateObject("PlacedMenu");
        UiScreenCommon::AddTo(*root);
        auto* view = root->AddComponent<PlacedMenuView>();
        UiButton* settings = PopUpLayout::Button(*root, "Settings", "Placed.Settings", "Settings", {0, 0}, PopUpLayout::Confirm);
        UiButton* play = withPlayButton ? PopUpLayout::Button(*root, "Play", "Placed.Play", "Play", {0, -200}, PopUpLayout::Confirm) : nullptr;
        view->SetButtons(settings, play);
        auto* installer = root->AddComponent<PlacedMenuInstaller>();
        // The view must be set before the test starts calling the installer, which takes its view
        // from here.
        installer->SetView(view);
        return *installer;
    }
};

TEST_F(MainMenuScreenBasesBootTest, OnlyTheFirstShowOfTheMenuReportsTheFirstEntryAndItsSettingsButtonOpensTheSettings) {
    // Booting is the first visit to the menu, and coming back from the level is the second, so the
    // journal must hold two entries.
    BootToMenu();
    StartLevel();
    // The returned task is dropped, so the next line polls for the outcome. It waits for both the
    // state and the window, as one may be reached before the other.
    Find<GameStateService>().ChangeState(GameStateType::Main).Forget();
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Main) && Screens().IsWindowOpen(ScreenIds::MainMenu); }));
    // Extra frames before the journal is read give a stray third event the chance to appear and
    // break the exact count.
    Tick(30);
    const std::vector<nlohmann::json> flags = MenuFirstEntries();
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0], true);
    EXPECT_TRUE(flags[1].is_null()) << "a later show leaves the flag out";

    MultiGameplayMainMenuScreen* menu = nullptr;
    ASSERT_TRUE(Screens().TryGetTopWindow(ScreenIds::MainMenu, menu));
    menu->SettingsButton()->InvokeClick();
    EXPECT_TRUE(TickUntil([this] { return Screens().IsWindowOpen(ScreenIds::MainMenuSettingsPopUp); }));
}

TEST_F(MainMenuScreenBasesBootTest, APlacedMenuIsDrivenByItsInstallerAndItsButtonsFollowTheInputBlock) {
    BootToMenu();
    PlacedMenuInstaller& installer = Place(true);
    installer.Register(Context());
    // After Register, the locator of the installer's scene hands out the very instance the
    // installer holds.
    EXPECT_EQ(ServiceLocator::ForSceneOf(installer).TryGet<PlacedMenuPresenter>(), installer.Presenter());
    installer.Init();
    installer.Activate();
    PlacedMenuPresenter& presenter = *installer.Presenter();
    PlacedMenuView& view = *presenter.View();
    ASSERT_TRUE(TickUntil([&] { return view.IsShown(); }));

    // The counter is checked without a tick in between: a click reaches the play hook within the
    // call.
    view.PlayButton()->InvokeClick();
    EXPECT_EQ(presenter.plays, 1);
    presenter.SetUiInputBlocked(true);
    view.SettingsButton()->InvokeClick();
    // Opening a window can take some frames, so an immediate check would pass even if the click
    // had got through.
    Tick(10);
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::MainMenuSettingsPopUp)) << "blocked input opens nothing";

    // A settings popup that cannot open: one error popup, nothing unhandled.
    presenter.SetUiInputBlocked(false);
    // With the id unregistered the settings popup can't be opened, which forces the failure path
    // of the same button.
    Screens().UnregisterWindow(ScreenIds::MainMenuSettingsPopUp);
    // The capture has to exist before the click, or messages logged during the call would be
    // missed.
    engine::ConsoleCapture console;
    view.SettingsButton()->InvokeClick();
    ASSERT_TRUE(TickUntil([this] { return Screens().IsWindowOpen(ScreenIds::ErrorPopUp); }));
    // Leaves time for a failed task that nobody observed to be reported, so the last console check
    // means something.
    Tick(30);
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::MainMenuSettingsPopUp));
    EXPECT_TRUE(console.Contains("MainMenuSettingsPopUp did not open"));
    EXPECT_FALSE(console.Contains("UnobservedTaskException"));

    installer.DeInit();
    // The view and its button outlive DeInit and can still be clicked; what must be gone is the
    // presenter's subscription.
    view.PlayButton()->InvokeClick();
    EXPECT_EQ(presenter.plays, 1) << "disposed, the presenter hears no more";
}

TEST_F(MainMenuScreenBasesBootTest, AMenuWithoutAPlayButtonBindsOnlyItsSettingsButton) {
    BootToMenu();
    PlacedMenuInstaller& installer = Place(false);
    installer.Register(Context());
    installer.Init();
    installer.Activate();
    PlacedMenuView& view = *installer.Presenter()->View();
    ASSERT_TRUE(TickUntil([&] { return view.IsShown(); }));
    // Setting the label must be harmless when there is no play button to carry it.
    view.SetPlayButtonText("Play now");
    EXPECT_EQ(view.PlayButton(), nullptr);
    view.SettingsButton()->InvokeClick();
    EXPECT_TRUE(TickUntil([this] { return Screens().IsWindowOpen(ScreenIds::MainMenuSettingsPopUp); }));
    installer.DeInit();
}

}  // namespace
}  // namespace parlor
