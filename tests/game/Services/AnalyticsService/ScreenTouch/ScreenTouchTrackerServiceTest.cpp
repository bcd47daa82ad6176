/*
 * Drives the screen-touch tracker end to end: static ScreenTouchSignals calls open and close
 * visits, injected pointer events supply the taps, and the ScreenTouched records caught by a
 * recording analytics service are what the tests compare. Each test calls Start first, because it
 * adds the services, boots and preloads; the fixture's raw pointers are null until then. Sent
 * flattens every record to one line of text, so a single vector comparison checks order, screen,
 * game state and coordinates together. A tap alone sends nothing: records come out when a visit is
 * hidden, shown again, or flushed by a state exit or a pause.
 */
#include "Services/AnalyticsService/ScreenTouch/ScreenTouchTrackerService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Services/AnalyticsService/ScreenTouch/ScreenTouchAnalyticsConfig.h"
#include "Services/AnalyticsService/ScreenTouchSignals.h"
#include "Services/DateService/DateService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Vantor/VTAssetReference.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "support/ConfigServiceFixture.h"
#include "support/OpenWindowsStub.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor::screentouchtrackerservicetest {

using nlohmann::json;

// Only the current state and its exits.
class ScreenTouchFakeStates final : public VTService<IGameStateService> {
public:
    void Init(ContextBase&) override {}
    void Activate() override {}
    GameStateType CurrentState() const override { return state; }
    bool IsTransitioning() const override { return false; }
    std::shared_ptr<IMiniGameLevelData> LevelToPlay() const override { return nullptr; }
    void SetLevelToPlay(std::shared_ptr<IMiniGameLevelData>) override {}
    bool CanTransitionTo(GameStateType) const override { return true; }
    // Answers Done but leaves `state` as it was and emits no exit, so a test has to do both by
    // hand.
    engine::Task<StateChangeResult> ChangeState(GameStateType) override {
        return engine::Task<StateChangeResult>::FromResult(StateChangeResult::Done);
    }
    engine::Task<void> PreloadState(GameStateType) override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> UnloadPreloadedState(GameStateType) override { return engine::Task<void>::CompletedTask(); }
    std::shared_ptr<IState<GameStateType>> GetState(GameStateType) const override { return nullptr; }
    engine::Signal<GameStateType>& StateExited() override { return exited; }

    // Tests assign this directly. It is the text after the screen id in Sent, for example "Main"
    // or "Game_LiquidSort".
    GameStateType state = GameStateType::Main;
    engine::Signal<GameStateType> exited;
};

// Start uses this GUID twice, to add the config and to point the singleton reference at it. The
// two must match for the tracker's config to be found.
constexpr const char* ScreenTouchConfigId = "5c7e0a3d9b1f4c26a8e4d0b2f6c8a1e3";

// The tracker over a recording facade and a screen stack that only says whether a window is open, with its config as a loaded singleton (unless a test
// leaves it out) and an event system whose taps the test injects.
class ScreenTouchTrackerServiceTest : public test::ConfigServiceFixture {
protected:
    // The config type is registered before a config of that type is added, and all services are in
    // place before Boot. Passing std::nullopt gives a start without the tracker's config; passing
    // nothing gives an enabled one.
    void Start(std::optional<json> config = json{{"Enabled", true}}) {
        configService->Types().Register<ScreenTouchAnalyticsConfig>();
        if (config) {
            AddConfig("ScreenTouchAnalyticsConfig", ScreenTouchConfigId, "ScreenTouchAnalyticsConfig", *config);
            configService->SetSingletonConfigRefs({VTAssetReference(SerializableGuid(ScreenTouchConfigId))});
        } else {
            // An unrelated config is still added, so this case is a config set that lacks the
            // tracker's entry, not an empty set.
            AddConfig("Other", "00000000000000000000000000000abc", "TestLivesConfig", json::object());
        }
        analytics = &AddService<test::RecordingAnalyticsService>();
        AddService<DateService>();
        states = &AddService<ScreenTouchFakeStates>();
        // The stub is a plain member of the fixture, so it is registered by its interface here
        // instead of being created through AddService.
        ServiceLocator::Global().Register<IUiManagerService>(static_cast<IUiManagerService&>(screens));
        tracker = &AddService<ScreenTouchTrackerService>();
        events = engine->Scenes().ActiveScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        Boot();
        ASSERT_TRUE(Preload());
    }
    // One tap, pressed and let go within a frame; `frames` frames later.
    void Tap(engine::Vector2 at, int frames = 6) {
        // Press and release use the same pointer and the same position, so there is no movement
        // that could make this a drag.
        events->GetInput().InjectPointerDown(0, at);
        events->GetInput().InjectPointerUp(0, at);
        Tick(frames);
    }
    // Each ScreenTouched record as "<screen> <state> <x,y>...".
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& record : analytics->Typed("ScreenTouched")) {
            std::string text = record.record["screen_id"].get<std::string>() + " " + record.record["game_state"].get<std::string>();
            // The coordinates are parallel arrays, index i of both being one tap: screen_x [10,
            // 30] with screen_y [20, 40] gives " 10,20 30,40". A record without taps would still
            // show up as a line with no coordinates.
            for (std::size_t i = 0; i < record.record["screen_x"].size(); ++i)
                text += " " + std::to_string(record.record["screen_x"][i].get<int>()) + "," +
                        std::to_string(record.record["screen_y"][i].get<int>());
            sent.push_back(text);
        }
        return sent;
    }

    test::RecordingAnalyticsService* analytics = nullptr;
    ScreenTouchFakeStates* states = nullptr;
    test::OpenWindowsStub screens;
    ScreenTouchTrackerService* tracker = nullptr;
    engine::EventSystem* events = nullptr;
};

// Showing a screen that is already open ends its visit and starts a new one, so the same id gives
// two records here.
TEST_F(ScreenTouchTrackerServiceTest, AVisitSendsItsTapsWhenHiddenOrShownAgain) {
    Start();
    ScreenTouchSignals::RaiseShown("MainMenu");
    Tap({10, 20});
    Tap({30, 40});
    EXPECT_TRUE(Sent().empty()) << "nothing before the visit ends";
    ScreenTouchSignals::RaiseShown("MainMenu");
    Tap({50, 60});
    ScreenTouchSignals::RaiseHidden("MainMenu");
    // The second hide finds no visit left to close and must not add a third record.
    ScreenTouchSignals::RaiseHidden("MainMenu");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"MainMenu Main 10,20 30,40", "MainMenu Main 50,60"}));
    const json record = analytics->Typed("ScreenTouched")[0].record;
    // Record 0 is the first visit with its two taps, so there is one timestamp for each coordinate
    // pair.
    EXPECT_EQ(record["tap_ts"].size(), 2u);
    EXPECT_EQ(record["screen_w"], 1080);
    EXPECT_EQ(record["screen_h"], 1920);

    // A visit without taps sends nothing; taps with no visit open go nowhere.
    ScreenTouchSignals::RaiseShown("Shop");
    // Shop closes before the tap at 1,1, so neither the empty visit nor the stray tap moves the
    // count from 2.
    ScreenTouchSignals::RaiseHidden("Shop");
    Tap({1, 1});
    EXPECT_EQ(Sent().size(), 2u);
}

// With two popups open a tap belongs to the upper one. Hiding LivesPopup from below sends just its
// own 1,1, and 3,3 still joins 2,2 on ShopPopup, so visits need not close in the reverse of their
// opening order.
TEST_F(ScreenTouchTrackerServiceTest, ALowerPopupClosingSendsItsTapsWhileTheTopKeepsTakingThem) {
    Start();
    ScreenTouchSignals::RaisePopupShown("LivesPopup");
    Tap({1, 1});
    ScreenTouchSignals::RaisePopupShown("ShopPopup");
    Tap({2, 2});
    ScreenTouchSignals::RaisePopupHidden("LivesPopup");
    Tap({3, 3});
    ScreenTouchSignals::RaisePopupHidden("ShopPopup");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"LivesPopup Main 1,1", "ShopPopup Main 2,2 3,3"}));
}

// In this game state the tap at 1,1 hits the bare board and is dropped, 2,2 counts for the screen
// because a window is open, 3,3 belongs to the popup, and 4,4 is dropped again once the popup has
// gone.
TEST_F(ScreenTouchTrackerServiceTest, OverABareBoardOnlyAPopupOrAWindowMakesTapsAVisits) {
    Start();
    states->state = GameStateType::Game_LiquidSort;
    ScreenTouchSignals::RaiseShown("GameMenuScreen");
    Tap({1, 1});
    screens.open = 1;
    Tap({2, 2});
    screens.open = 0;
    ScreenTouchSignals::RaisePopupShown("PausePopup");
    Tap({3, 3});
    ScreenTouchSignals::RaisePopupHidden("PausePopup");
    Tap({4, 4});
    ScreenTouchSignals::RaiseHidden("GameMenuScreen");
    // Records are ordered by when visits end, not by tap time: PausePopup closes first, so its 3,3
    // precedes the screen's earlier 2,2.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"PausePopup Game_LiquidSort 3,3", "GameMenuScreen Game_LiquidSort 2,2"}));
}

TEST_F(ScreenTouchTrackerServiceTest, AStateExitOrAPauseSendsEveryOpenVisitBottomFirstAndTheVisitsGoOn) {
    Start(json{{"Enabled", true}, {"MaxTapsPerVisit", 2}});
    ScreenTouchSignals::RaiseShown("MainMenu");
    // Taps at x 10, 20 and 30 against a cap of 2: the first two are kept and the third is dropped.
    for (int i = 1; i <= 3; ++i) Tap({static_cast<float>(i * 10), 0});
    ScreenTouchSignals::RaisePopupShown("ShopPopup");
    Tap({7, 7});
    // The pause flushes both open visits, the lower screen before the popup, although neither has
    // been hidden.
    engine::Application::SetPaused(true);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"MainMenu Main 10,0 20,0", "ShopPopup Main 7,7"})) << "the third tap is over the cap";
    engine::Application::SetPaused(false);
    EXPECT_EQ(Sent().size(), 2u) << "coming back sends nothing";
    engine::Application::SetPaused(true);
    EXPECT_EQ(Sent().size(), 2u) << "a pause without taps sends nothing";
    engine::Application::SetPaused(false);

    Tap({8, 8});
    Tap({9, 9});
    // MainMenu has had no taps since the pause, so it sends nothing here. The exit and the hide
    // after it add one record between them, which takes the total from 2 to 3.
    states->exited.Emit(GameStateType::Main);
    ScreenTouchSignals::RaisePopupHidden("ShopPopup");
    EXPECT_EQ(Sent().back(), "ShopPopup Main 8,8 9,9") << "a flushed visit takes its cap again";
    EXPECT_EQ(Sent().size(), 3u);
}

TEST_F(ScreenTouchTrackerServiceTest, SwitchedOffNoVisitOpensUntilARemoteOverrideTurnsItOn) {
    Start(json{{"Enabled", false}});
    ScreenTouchSignals::RaiseShown("MainMenu");
    Tap({1, 1});
    ScreenTouchSignals::RaiseHidden("MainMenu");
    EXPECT_TRUE(Sent().empty());
    // Checks the gate itself: an empty Sent alone could also mean a visit that was opened and held
    // back.
    EXPECT_FALSE(tracker->Aggregator().HasActiveScreen());
    // The override changes the loaded config after boot, and the next shown signal already obeys
    // it, so the switch must not be cached at start-up.
    configService->GetConfigSingleton<ScreenTouchAnalyticsConfig>()->ApplyOverrides(json{{"Enabled", true}});
    ScreenTouchSignals::RaiseShown("Shop");
    Tap({5, 5});
    ScreenTouchSignals::RaiseHidden("Shop");
    EXPECT_EQ(Sent(), std::vector<std::string>{"Shop Main 5,5"});
}

TEST_F(ScreenTouchTrackerServiceTest, WithoutItsConfigNothingIsRecordedAndTheLineIsLoggedOnce) {
    Start(std::nullopt);
    // Two full visits, so that an error logged per visit or per signal would be counted more than
    // once below.
    for (const char* id : {"MainMenu", "Shop"}) {
        ScreenTouchSignals::RaiseShown(id);
        Tap({1, 1});
        ScreenTouchSignals::RaiseHidden(id);
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(tracker->Aggregator().HasActiveScreen());
    int lines = 0;
    // Each line holding the message adds 1, since find gives npos only when the text is absent.
    for (const auto& line : console.Lines()) lines += line.text.find(ScreenTouchTrackerService::MissingConfigError) != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace parlor::screentouchtrackerservicetest
