#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/Main/GameSingletonConfigs.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarWidget.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/AnalyticsService/ScreenTouch/ScreenTouchAnalyticsConfig.h"
#include "Services/AnalyticsService/ScreenTouch/ScreenTouchTrackerService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/RemoteConfigService/RemoteConfigFlag.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/SatoriService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/Settings/GameMenuSettingsPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Application.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "support/AnalyticsJournal.h"
#include "support/FixtureGameTest.h"

namespace parlor::screentouchboottest {

// The booted game, its tracker as the composition root makes it; taps go in through the
// engine's event system.
class ScreenTouchBootTest : public ::parlor::test::FixtureGameTest {
protected:
    // Boots with the tracker switched on by a remote override, or as shipped.
    void BootWith(bool remoteOn) {
        // The window's host makes the event system; here the test does, as the taps' way in.
        events = engine->Scenes().DontDestroyOnLoadScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        Build();
        ::parlor::test::FixtureMiniGame::Register(*engine);
        if (remoteOn) {
            const nlohmann::json element{{"$id", GameSingletonConfigs::ScreenTouchAnalyticsConfigId.ToString()}, {"Enabled", true}};
            Find<SatoriService>().LocalBackend().SetFlags(
                {RemoteConfigFlag("screen_touch", nlohmann::json::array({element}).dump(), {"ConfigOverride"})});
        }
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
    }
    // A press and its release off every button: the left edge, halfway down.
    void TapAside(float y = 960) {
        engine::Input& input = events->GetInput();
        input.InjectPointerDown(0, {2, y});
        input.InjectPointerUp(0, {2, y});
        Tick(10);
    }
    BottomBarWidget& Bar() {
        MultiGameplayMainMenuScreen* menu = nullptr;
        Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
        return *menu->BottomBar();
    }
    std::vector<nlohmann::json> Touched() {
        MainThreadHelper::Instance().Update();
        return ::parlor::test::JournalEvents(data.Root(), "ScreenTouched");
    }

    engine::EventSystem* events = nullptr;
};

TEST_F(ScreenTouchBootTest, AsShippedTheTrackerIsLiveButRecordsNothing) {
    BootWith(false);
    EXPECT_FALSE(Find<ConfigService>().GetConfigSingleton<ScreenTouchAnalyticsConfig>()->Enabled);
    TapAside();
    Bar().SwitchTab(BottomBarTabs::Shop, false);
    TapAside(900);
    Bar().SwitchTab(BottomBarTabs::Main, false);
    EXPECT_TRUE(Touched().empty());
    EXPECT_FALSE(Find<ScreenTouchTrackerService>().Aggregator().HasActiveScreen());
}

TEST_F(ScreenTouchBootTest, TurnedOnRemotelyTheMenuAndItsShopTabReportTheirTapsAndAStateExitSendsTheRest) {
    BootWith(true);
    ASSERT_TRUE(Find<ConfigService>().GetConfigSingleton<ScreenTouchAnalyticsConfig>()->Enabled);
    TapAside(1000);
    Bar().SwitchTab(BottomBarTabs::Shop, false);
    TapAside(900);
    TapAside(800);
    Bar().SwitchTab(BottomBarTabs::Main, false);
    auto touched = Touched();
    ASSERT_EQ(touched.size(), 1u);
    const nlohmann::json& shop = touched[0]["record"];
    EXPECT_EQ(shop["screen_id"], "MainMenuShop");
    EXPECT_EQ(shop["game_state"], "Main");
    EXPECT_EQ(shop["screen_y"], nlohmann::json::array({900, 800}));
    EXPECT_EQ(shop["tap_ts"].size(), 2u);

    // Leaving the menu for a level sends the menu's own visit.
    StartLevel();
    touched = Touched();
    ASSERT_EQ(touched.size(), 2u);
    EXPECT_EQ(touched[1]["record"]["screen_id"], ScreenIds::MainMenu);
    EXPECT_EQ(touched[1]["record"]["screen_y"], nlohmann::json::array({1000}));
}

// The level's touches and the pop-up's visit both look at the one press count: a press over the
// level's settings pop-up is one touch of the level and one tap of the visit.
TEST_F(ScreenTouchBootTest, OnePressOverALevelsPopUpIsOneLevelTouchAndOneTapOfTheVisit) {
    BootWith(true);
    StartLevel();
    // The fixture game has no HUD of its own: the settings pop-up opens as its button opens it.
    Find<IUiManagerService>().OpenScreen(ScreenIds::GameMenuSettingsPopUp, std::make_shared<GameMenuSettingsPopUpPresenter>(Context()));
    ASSERT_TRUE(TickUntil([this] { return Find<IUiManagerService>().IsAnyWindowOpened(); }, 60));
    Tick(30);
    const auto& level = Find<AnalyticsService>().LevelProgression();
    ASSERT_TRUE(level.has_value());
    const std::size_t touchesBefore = level->screenClicks.size();
    const std::size_t sentBefore = Touched().size();

    TapAside(700);
    Tick(20);
    EXPECT_EQ(level->screenClicks.size(), touchesBefore + 1) << "the level's touches";
    engine::Application::SetPaused(true);  // sends the open visits
    engine::Application::SetPaused(false);
    const auto touched = Touched();
    std::vector<nlohmann::json> taps;
    for (std::size_t i = sentBefore; i < touched.size(); ++i)
        for (const nlohmann::json& y : touched[i]["record"]["screen_y"]) taps.push_back(y);
    EXPECT_EQ(taps, std::vector<nlohmann::json>{700}) << "the visits' taps";
}

}  // namespace parlor::screentouchboottest
