/*
 * Runs the board widget, touch widget and view manager base classes inside a booted engine, using
 * small subclasses that write each callback into a log of strings. The tests inject pointer events
 * or execute commands, advance frames with Tick, and compare the whole log, so an extra callback
 * fails a test just as a missing one does. Touch handling depends on three switches the tests
 * flip: activation, whether the level can be played, and the tutorial lock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/ILevelModel.h"
#include "Game/Core/Views/GameViewManagerBase.h"
#include "Game/Core/Views/GameWidgetBase.h"
#include "Game/Core/Views/TouchWidgetBase.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "support/GlobalContextFixture.h"

namespace parlor::boardwidgettest {

struct MoveCommandParams {
    int Rod = 0;
    PARLOR_COMMAND_PARAMS(MoveCommandParams, Rod)
};
class MoveCommand final : public VTCommand<MoveCommandParams> {
public:
    using VTCommand::VTCommand;
    void UpdateContainers() override {}

protected:
    // Execution is never refused, so a missing log entry in the test points to result delivery and
    // not to the command.
    bool CanExecuteInternal(const Params&, Status&) override { return true; }
    void ExecuteInternal(const Params&, const Status&, Result&) override {}
};
PARLOR_COMMAND_EXTENSIONS(MoveCommand)

class BasesTestBoardWidget : public GameWidgetBase<VoidType> {
public:
    std::vector<std::string> log;
    using GameWidgetBase::Dispose;
    bool HasPresenter() const { return MenuPresenter != nullptr; }

protected:
    void OnParamsChanged() override {}
    void InitInternal() override { log.push_back("init"); }
    void InitializeResultHandlers(CommandResultDispatcher& dispatcher) override {
        // The handler captures this, so it must not be called once the widget is gone; the test
        // checks that Dispose ends delivery.
        dispatcher.Register<MoveCommand::Result>(
            [this](const MoveCommand::Result& r, const CommandContext&) { log.push_back("move " + std::to_string(r.Params.Rod)); });
    }
};

// Solved and failed stay false, which leaves canPlay as the one answer a test can change.
struct Level : ILevelModel {
    bool canPlay = true;
    bool IsLevelSolved() const override { return false; }
    bool IsLevelFailed() const override { return false; }
    bool CanPlay() const override { return canPlay; }
};

class BoardTouches : public TouchWidgetBase<TouchWidgetBaseParam> {
public:
    std::vector<std::string> log;
    std::vector<engine::Vector2> positions;  // where each input was followed

protected:
    void ProceedInput(int count) override {
        log.push_back("input " + std::to_string(count));
        // The position has to be read during the callback, since it falls back to {0, 0} when no
        // pointer is active.
        positions.push_back(GetMainPointerScreenPosition());
    }
    void ProceedInputFinished() override { log.push_back("finished"); }
    void ProceedInputBlocked() override { log.push_back("blocked"); }
};

class BoardWidgetBasesTest : public test::FrameworkServicesTest {
protected:
    // Boot comes first because the scene objects and service registrations below need the running
    // engine. The services are registered before a test creates its widgets.
    void SetUp() override {
        Boot();
        events = engine->Scenes().ActiveScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        camera = engine->Scenes().ActiveScene().CreateObject("Camera")->AddComponent<engine::Camera>();
        cameraManager = std::make_shared<CameraManager>(*camera, 7.0f, 0.8f, -1.0f);
        ServiceLocator::Global().Register<CameraManager>(cameraManager);
        ServiceLocator::Global().Register<GameMenuScreenPresenter>(presenter);
    }
    // The engine belongs to the base fixture, whose members are destroyed after the ones declared
    // here. Resetting it now takes it down while presenter, level and cameraManager still exist.
    void TearDown() override { engine.reset(); }

    // Returns a widget that is initialised and has its params but still has its controls off, so
    // callers must Activate it to get input through. It shares the fixture's level, so changing
    // level->canPlay later affects widgets already made.
    BoardTouches& MakeTouches() {
        auto* touches = engine->Scenes().ActiveScene().CreateObject("Touches")->AddComponent<BoardTouches>();
        touches->InitAbstract(Context());
        auto params = std::make_shared<TouchWidgetBaseParam>();
        params->LevelModel = level;
        touches->SetParams(params);
        return *touches;
    }
    // Injecting only queues the pointer event for the widget to meet in a frame, so the helper
    // ticks at once and callers can check the log straight away.
    void Down() {
        events->GetInput().InjectPointerDown(0, {100, 100});
        Tick();
    }
    void Up() {
        events->GetInput().InjectPointerUp(0, {100, 100});
        Tick();
    }

    engine::EventSystem* events = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<CameraManager> cameraManager;
    GameMenuScreenPresenter presenter;
    std::shared_ptr<Level> level = std::make_shared<Level>();
};

TEST_F(BoardWidgetBasesTest, ABoardWidgetHandsExecutedResultsToItsHandlersUntilDisposed) {
    auto* widget = engine->Scenes().ActiveScene().CreateObject("Board")->AddComponent<BasesTestBoardWidget>();
    widget->InitAbstract(Context());
    EXPECT_TRUE(widget->HasPresenter());
    MoveCommandExtensions::ExecuteMoveCommand(Service<CommandService>(), 3);
    widget->Dispose();
    // The command still executes after Dispose, but "move 4" must not reach the log.
    MoveCommandExtensions::ExecuteMoveCommand(Service<CommandService>(), 4);
    EXPECT_EQ(widget->log, (std::vector<std::string>{"init", "move 3"}));
}

TEST_F(BoardWidgetBasesTest, TouchesReachTheGameOnlyOnceActivatedAndWhileTheLevelCanBePlayed) {
    BoardTouches& touches = MakeTouches();
    Down();
    Up();
    // One entry comes from the frame of the press and one from the frame of the release.
    EXPECT_EQ(touches.log, (std::vector<std::string>{"blocked", "blocked"})) << "controls are off until Activate";

    touches.Activate();
    Tick();  // a frame with no finger down while allowed
    touches.log.clear();
    Down();
    EXPECT_EQ(touches.GetActivePointerCount(), 1);
    EXPECT_EQ(touches.GetMainPointerScreenPosition(), (engine::Vector2{100, 100}));
    Up();
    EXPECT_EQ(touches.log, (std::vector<std::string>{"input 1", "finished"}));
    EXPECT_EQ(touches.GetMainPointerScreenPosition(), (engine::Vector2{0, 0}));
}

TEST_F(BoardWidgetBasesTest, AFingerHeldWhileInputWasBlockedIsIgnoredUntilLifted) {
    BoardTouches& touches = MakeTouches();
    touches.Activate();
    level->canPlay = false;  // a popup is up
    Down();
    level->canPlay = true;  // the popup closes, the finger stays down
    // The press was logged as blocked once. Three more frames with the finger still down and the
    // level playable must add nothing, because a touch that began blocked stays ignored until it
    // is lifted.
    Tick(3);
    EXPECT_EQ(touches.log, (std::vector<std::string>{"blocked"}));
    Up();
    Down();
    EXPECT_EQ(touches.log, (std::vector<std::string>{"blocked", "input 1"})) << "a fresh touch goes through";
}

TEST_F(BoardWidgetBasesTest, TheTutorialLockIgnoresAFingerAlreadyDownUntilItIsLifted) {
    BoardTouches& touches = MakeTouches();
    touches.Activate();
    Down();
    touches.SetTutorialLockEnabled(true);
    // The lock has to be seen for a frame to take hold of the finger. That frame logs "blocked",
    // and the two after unlocking log nothing although the finger is still down.
    Tick();
    touches.SetTutorialLockEnabled(false);
    Tick(2);
    EXPECT_EQ(touches.log, (std::vector<std::string>{"input 1", "blocked"}));
    Up();
    EXPECT_EQ(touches.log, (std::vector<std::string>{"input 1", "blocked"})) << "no finish for an ignored touch";
    Down();
    EXPECT_EQ(touches.log.back(), "input 1");
}

TEST_F(BoardWidgetBasesTest, AQuickClickIsFollowedWhereItWasLetGoAndAPressOnAUiButtonStaysTheButtons) {
    // A HUD button at the bottom centre, over the board.
    engine::GameObject* canvas = engine->Scenes().ActiveScene().CreateObject("Hud");
    canvas->EnsureRectTransform();
    canvas->AddComponent<engine::Canvas>()->SetScreenSize({1080, 1920});
    engine::GameObject* buttonObject = canvas->CreateChild("Booster");
    engine::RectTransform* rect = buttonObject->EnsureRectTransform();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetAnchoredPosition({0, 160});
    rect->SetSizeDelta({200, 200});
    buttonObject->AddComponent<engine::Image>();
    buttonObject->AddComponent<engine::Button>();
    // Pointer y counts down from the top while the anchored position counts up from the bottom
    // edge, so the button is at x = 1080 / 2 = 540 and y = 1920 - 160 = 1760. The board point lies
    // well to its left.
    const engine::Vector2 board{200, 300}, button{540, 1760};

    struct Case {
        const char* name;
        engine::Vector2 at;
        bool sameFrame;  // pressed and released between two frames
        bool playable;
        std::vector<std::string> log;
    };
    // A press on the button leaves the log empty, without even a "blocked" entry, whereas a press
    // on an unplayable board does report one.
    const Case cases[] = {
        {"a quick click on the board", board, true, true, {"input 1", "finished"}},
        {"a quick click on a button", button, true, true, {}},
        {"a held press on a button", button, false, true, {}},
        {"a quick click while the level cannot be played", board, true, false, {"blocked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardTouches& touches = MakeTouches();
        touches.Activate();
        level->canPlay = c.playable;
        Tick();
        // Drops whatever activation and the idle frame logged, so that only the click itself is
        // compared.
        touches.log.clear();
        events->GetInput().InjectPointerDown(0, c.at);
        // Without these frames the press and the release both arrive in the next Tick, which is
        // what makes the click quick.
        if (!c.sameFrame) Tick(2);
        events->GetInput().InjectPointerUp(0, c.at);
        Tick();
        // Allowing play again before the extra frames would expose a blocked click that was merely
        // postponed, as it would add entries to the log.
        level->canPlay = true;
        Tick(2);  // nothing is taken late
        EXPECT_EQ(touches.log, c.log);
        // For a quick click the finger is already up when the input is handled, yet the position
        // must still be that of the click and not {0, 0}. Cases without input have nothing to
        // check here.
        for (const engine::Vector2& followed : touches.positions) EXPECT_EQ(followed, c.at);
        // Each case adds another widget to the same scene, so this one is switched off to keep it
        // out of the next cases.
        touches.GetGameObject().SetActive(false);
    }
}

class BoardView : public GameViewBase {
public:
    // Points at the test's own vector so the entries can be read after the view is destroyed. The
    // template must set it before Cleanup runs, which dereferences it unchecked.
    std::vector<std::string>* log = nullptr;
    void Cleanup() override { log->push_back("cleanup"); }
};

class BoardViewManager : public GameViewManagerBase<BoardView> {
public:
    using GameViewManagerBase::GameViewManagerBase;
};

TEST_F(BoardWidgetBasesTest, TheViewManagerCreatesAtOnceAndCleansUpBeforeDestroying) {
    std::vector<std::string> log;
    engine->Templates().Register("Board/View", [&](engine::GameObject& root) {
        // An offset that the manager is expected to discard: the view must end up at its parent's
        // {2, 3, 0}, where keeping the offset would give {7, 8, 0}.
        root.GetTransform().SetLocalPosition({5, 5, 0});
        root.AddComponent<BoardView>()->log = &log;
    });
    engine::GameObject* parent = engine->Scenes().ActiveScene().CreateObject("Board");
    parent->GetTransform().SetLocalPosition({2, 3, 0});
    BoardViewManager manager(Prefab<BoardView>{"Board/View"}, *parent);
    ASSERT_NE(manager.View(), nullptr);
    EXPECT_EQ(manager.BaseView(), manager.View());
    EXPECT_EQ(manager.View()->GetGameObject().GetTransform().Position(), (engine::Vector3{2, 3, 0}));

    // Taken before the teardown because View() is null afterwards. The Ref turns false once the
    // object is destroyed, which is checked after a frame has passed.
    engine::Ref<engine::GameObject> object(&manager.View()->GetGameObject());
    manager.TearDownView();
    EXPECT_EQ(manager.View(), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"cleanup"});
    Tick();
    EXPECT_FALSE(object);
    // A repeated call must be harmless, so the log still holds a single "cleanup".
    manager.TearDownView();  // nothing left to tear down
    EXPECT_EQ(log, std::vector<std::string>{"cleanup"});
}

}  // namespace parlor::boardwidgettest
