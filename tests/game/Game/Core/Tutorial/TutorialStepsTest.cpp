/*
 * Plays tutorial steps and handlers through both tutorial forms and checks which taps pass, what
 * the view shows and which keys are recorded. Make attaches a tutorial and its view to the canvas
 * and returns a Driver, and a test then calls Prepare, DoTutorialStep and FinishStep in the order
 * the game would. Handlers and dynamic steps write to one Journal owned by the fixture, so a test
 * can compare what ran, in order. The last suites reach past the Driver to the component itself
 * for locks, contextual bubbles and the fitting of the bubble to the window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Game/Core/Camera/CameraManager.h"
#include "Game/Core/Tutorial/TutorialHandController.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Game/Modules/Main/SetTutorialViewStateCommand.h"
#include "Game/Modules/Tutorial/TutorialDataProvider.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "support/MetaSaveFixture.h"

namespace parlor::tutorialstepstest {

// Cell (x, y) stands on the board at world point (x, y); its highlight is a unit box.
engine::Vector3 CellPoint(const Vector3Int& cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0}; }

// The fixture owns one and lends it to boards and handlers, so entries from both land in a single
// ordered list. Tests that loop over cases clear it at the start of each round.
struct Journal {
    std::vector<std::string> entries;
};

// A handler that records its run and passes at once.
template <class Base, class Owner>
class PassingHandler : public Base {
public:
    // The owner and the journal are kept by reference and must outlive the handler. With applies
    // false the derived class reports that the handler does not fit, and the run is expected to
    // pass it by.
    PassingHandler(Owner& owner, std::string key, Journal& journal, bool applies = true)
        : Base(owner), _owner(owner), _key(std::move(key)), _journal(journal), _applies(applies) {}
    std::string TutorialType() const override { return _key; }
    // Contains no wait: it logs, tells the owner that the tutorial has passed, which gets the key
    // recorded as viewed, and returns. A run made up of such handlers can therefore be complete
    // without a tick.
    engine::Task<void> Proceed() override {
        _journal.entries.push_back("run " + _key);
        _owner.OnPassedTutorial(*this);
        co_return;
    }

protected:
    Owner& _owner;
    std::string _key;
    Journal& _journal;
    bool _applies;
};

// Adapts the shared behaviour to the legacy question, IsForLevel, as WidgetHandler does for
// ShouldShowTutorial. Both ignore their argument and return the flag given by the HandlerSpec.
class LegacyHandler : public PassingHandler<TutorialHandlerBase, TutorialViewManagerBase> {
public:
    using PassingHandler::PassingHandler;
    bool IsForLevel(const IMiniGameLevelData*) const override { return _applies; }
};

class WidgetHandler : public PassingHandler<TutorialHandlerBaseExt, ITutorialWidget> {
public:
    using PassingHandler::PassingHandler;
    bool ShouldShowTutorial(const VTModelContainer*) const override { return _applies; }
};

// The flag defaults to true, so {"Veil"} describes a handler that fits whatever level is prepared
// and {"Veil", false} one that fits none.
struct HandlerSpec {
    std::string key;
    bool applies = true;
};

// A legacy tutorial with fixed, predictable placements. The journal must be set before
// CreateTutorialHandlers runs with any specs, since it is dereferenced for each of them.
class BoardTutorial : public TutorialViewManagerBase {
public:
    Journal* journal = nullptr;
    std::vector<HandlerSpec> handlers;
    // A world point for a floating bubble, an offset from the anchor for the others.
    engine::Vector3 bubblePoint{0, -100, 0};
    parlor::MiniGameType MiniGameType() const override { return MiniGameType::ColumnSort; }

protected:
    void CreateTutorialHandlers() override {
        TutorialViewManagerBase::CreateTutorialHandlers();
        for (const HandlerSpec& h : handlers) _tutorialHandlers.push_back(std::make_unique<LegacyHandler>(*this, h.key, *journal, h.applies));
    }
    // Ignores the target and answers with bubblePoint, so a test has to set a value that suits the
    // target of the step it prepares.
    bool TryGetBubblePosition(BubbleTarget, engine::Vector3& position) override {
        position = bubblePoint;
        return true;
    }
    // The highlight is one world unit wide and high around the cell's point, which is why the hole
    // is later expected to be PixelsPerUnit tall.
    bool TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position, TutorialHighlightBounds& bounds) override {
        position = CellPoint(cell);
        bounds = {position, {1, 1, 0}};
        return true;
    }
    // Places nothing; the entry shows that a dynamic step took this path and how often.
    void ProceedDynamicStep(DynamicTutorialType) override { journal->entries.push_back("dynamic"); }
};

// The widget passes steps on unchanged. No value and an empty list are different inputs, but the
// tap cases expect the same result from both: taps pass and the index stays at 0.
struct BoardParams : TutorialWidgetBaseParam {
    std::optional<std::vector<TutorialStep>> steps;
};

// The widget form asks this object for positions where the legacy form overrides methods of its
// own. The bubble offset is fixed at (0, -100), and the hand's point depends on the cell alone.
class BoardPlacements : public IGameTutorialWidget {
public:
    bool TryGetBubblePosition(const BubbleInfo&, TutorialBubbleParams& params) override {
        params.Position = {0, -100, 0};
        return true;
    }
    bool TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& params) override {
        params.Position = CellPoint(cell);
        params.HighlightBounds = {params.Position, {1, 1, 0}};
        // A skeletal-hand step relies on this flag to have the overlay shown with it.
        params.EnableOverlay = true;
        return true;
    }
};

// The widget counterpart of BoardTutorial: journal and handlers work the same way, but positions
// come from the GameTutorialWidget in the params.
class BoardTutorialWidget : public TutorialWidgetBase<BoardParams> {
public:
    Journal* journal = nullptr;
    std::vector<HandlerSpec> handlers;

protected:
    std::string TutorialNamespace() const override { return "Board"; }
    std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const override { return Params()->steps; }
    void CreateTutorialHandlers() override {
        TutorialWidgetCore::CreateTutorialHandlers();
        for (const HandlerSpec& h : handlers) _tutorialHandlers.push_back(std::make_unique<WidgetHandler>(*this, h.key, *journal, h.applies));
    }
    void ProceedDynamicStep(DynamicTutorialType) override { journal->entries.push_back("dynamic"); }
};

// One tutorial, either kind, as the game drives it.
class Driver {
public:
    virtual ~Driver() = default;
    virtual void Prepare(std::optional<std::vector<TutorialStep>> steps) = 0;
    virtual engine::Task<void> RunHandlers() = 0;
    virtual void DoTutorialStep() = 0;
    virtual bool IsClickAllowed(const Vector3Int& cell) = 0;
    virtual bool IsUiClickAllowed() = 0;
    virtual void FinishStep() = 0;
    virtual int CurrentStep() = 0;
    // Whether the tutorial's own object is active, which says nothing about opacity: after a fade
    // to alpha 0 it can still be true.
    virtual bool Shown() = 0;
    virtual void SetPassed(const std::string& key) = 0;
    virtual TutorialView& View() = 0;
};

enum class Kind { Legacy, Widget };

// Boots the engine with a new game and gives the camera and the canvas the same window size, so
// window pixels and canvas units can be compared directly. No tutorial exists until a test calls
// Make.
class TutorialStepsTest : public test::MetaSaveTest, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        Boot();
        StartNewGame();
        camera = engine->Scenes().ActiveScene().CreateObject("Camera")->AddComponent<engine::Camera>();
        camera->SetScreenSize({1080, 1920});
        // The camera has its window size before the manager is prepared, and the manager is in the
        // global locator before a tutorial is initialised.
        cameraManager = std::make_shared<CameraManager>(*camera, 7.0f, 0.8f, -1.0f);
        cameraManager->Prepare(5);
        ServiceLocator::Global().Register<CameraManager>(cameraManager);
        canvasObject = engine->Scenes().ActiveScene().CreateObject("Canvas");
        canvasObject->EnsureRectTransform();
        canvasObject->AddComponent<engine::Canvas>()->SetScreenSize({1080, 1920});
        TutorialView::RegisterTemplate(engine->Templates());
        // The flag is static and outlives a test, so it is reset both here and in TearDown.
        BootGameState::IsUsingLevelEditor = false;
    }
    void TearDown() override {
        BootGameState::IsUsingLevelEditor = false;
        // Destroys the engine while the fixture's own members still exist. Otherwise they would go
        // before the inherited engine, although the handlers living in it refer to journal.
        engine.reset();
    }

    // The tutorial of `kind` with these handlers, initialised with the context.
    std::unique_ptr<Driver> Make(Kind kind, std::vector<HandlerSpec> handlers = {});

    engine::Camera* camera = nullptr;
    std::shared_ptr<CameraManager> cameraManager;
    engine::GameObject* canvasObject = nullptr;
    Journal journal;
};

// Forwards to the component, which the scene keeps. The level data is a member, so it stays alive
// after Prepare returns, for as long as the driver does.
class LegacyDriver : public Driver {
public:
    LegacyDriver(BoardTutorial& tutorial) : _tutorial(tutorial) {}
    void Prepare(std::optional<std::vector<TutorialStep>> steps) override {
        _level.SetTutorialSteps(std::move(steps));
        _tutorial.Prepare(_level);
    }
    engine::Task<void> RunHandlers() override { return _tutorial.TryShowGameItemTutorial(); }
    void DoTutorialStep() override { _tutorial.DoTutorialStep(); }
    bool IsClickAllowed(const Vector3Int& cell) override { return _tutorial.IsClickAllowed(cell); }
    bool IsUiClickAllowed() override { return _tutorial.IsUiClickAllowed(); }
    void FinishStep() override { _tutorial.FinishStep(); }
    int CurrentStep() override { return _tutorial.CurrentStepIndex(); }
    bool Shown() override { return _tutorial.GetGameObject().ActiveSelf(); }
    void SetPassed(const std::string& key) override { _tutorial.SetIsPassedTutorial(key); }
    TutorialView& View() override { return *_tutorial.View(); }

private:
    BoardTutorial& _tutorial;
    columnsort::ColumnSortLevelData _level;
};

// Each Prepare builds new parameters that point at _placements, which belongs to the driver, so
// the driver has to stay alive while the widget asks for positions.
class WidgetDriver : public Driver {
public:
    WidgetDriver(BoardTutorialWidget& widget) : _widget(widget) {}
    void Prepare(std::optional<std::vector<TutorialStep>> steps) override {
        auto params = std::make_shared<BoardParams>();
        params->steps = std::move(steps);
        params->GameTutorialWidget = &_placements;
        _widget.SetParams(params);
    }
    engine::Task<void> RunHandlers() override { return _widget.TryActivateHandlerTutorial(); }
    void DoTutorialStep() override { _widget.DoTutorialStep(); }
    bool IsClickAllowed(const Vector3Int& cell) override { return _widget.IsClickAllowed(cell); }
    bool IsUiClickAllowed() override { return _widget.IsUiClickAllowed(); }
    void FinishStep() override { _widget.FinishStep(); }
    int CurrentStep() override { return _widget.CurrentStepIndex(); }
    bool Shown() override { return _widget.GetGameObject().ActiveSelf(); }
    void SetPassed(const std::string& key) override { _widget.SetIsPassedTutorial(key); }
    TutorialView& View() override { return *_widget.View(); }

private:
    BoardTutorialWidget& _widget;
    BoardPlacements _placements;
};

// Takes the kind as an argument and not from GetParam, which cannot be used in the TEST_F suites
// built on this fixture. Each call adds another child under the canvas; earlier ones stay until a
// test destroys them or the engine goes.
std::unique_ptr<Driver> TutorialStepsTest::Make(Kind kind, std::vector<HandlerSpec> handlers) {
    engine::GameObject* object = canvasObject->CreateChild("Tutorial");
    object->EnsureRectTransform()->StretchToParent();
    auto* view = engine->Templates().Instantiate(TutorialView::TemplateKey, object)->GetComponent<TutorialView>();
    if (kind == Kind::Legacy) {
        auto* tutorial = object->AddComponent<BoardTutorial>();
        // The view, the journal and the handler specs are assigned before Init, so that
        // initialising finds them in place; the widget branch keeps the same order.
        tutorial->_view = view;
        tutorial->journal = &journal;
        tutorial->handlers = std::move(handlers);
        tutorial->Init(Context());
        return std::make_unique<LegacyDriver>(*tutorial);
    }
    auto* widget = object->AddComponent<BoardTutorialWidget>();
    widget->_view = view;
    widget->journal = &journal;
    widget->handlers = std::move(handlers);
    widget->InitAbstract(Context());
    return std::make_unique<WidgetDriver>(*widget);
}

// Builds a step with a hand over the target and a text bubble at the top and leaves the fade flags
// at their defaults. Tests change single fields of the result for other combinations.
TutorialStep Step(Vector3Int target, bool blocking, DynamicTutorialType dynamic = DynamicTutorialType::None) {
    TutorialStep step;
    step.handTarget = target;
    step.isBlocking = blocking;
    step.dynamicType = dynamic;
    step.enableHand = true;
    step.bubbleText = "Tap here";
    step.bubbleTarget = BubbleTarget::Top;
    return step;
}

struct TapCase {
    const char* name;
    std::optional<std::vector<TutorialStep>> steps;
    // Played in order. A refused tap leaves the step as it is, and an accepted one is followed by
    // FinishStep.
    std::vector<Vector3Int> taps;
    // The taps the board acted on; the step after the taps; whether HUD clicks were allowed
    // before them.
    std::vector<Vector3Int> moves;
    int stepAfter;
    bool hudAllowed;
    // Entries expected from ProceedDynamicStep; it stays empty for cases without a dynamic step.
    std::vector<std::string> journal = {};
};

const Vector3Int Target{1, 2, 0};
const Vector3Int Other{0, 0, 0};
// Shares x and y with Target and differs only in z, so CellPoint gives both the same world point.
// A click check that ignored the layer would let this cell through.
const Vector3Int OtherLayer{1, 2, 1};

// In the first case Other and OtherLayer are refused, Target is accepted and the index goes from 0
// to 1. In the second the repeated Target is refused because step 1 wants Other, whose tap takes
// the index to 2, past the last step. The dynamic step accepts the tap, yet its index stays at 0
// even after FinishStep.
const TapCase kTapCases[] = {
    {"BlockingStepLetsOnlyItsCellThrough", std::vector{Step(Target, true), Step(Other, true)}, {Other, OtherLayer, Target},
     {Target}, 1, false},
    {"TheNextBlockingStepMovesTheAllowedCell", std::vector{Step(Target, true), Step(Other, true)}, {Target, Target, Other},
     {Target, Other}, 2, false},
    {"NonBlockingStepLetsEveryCellThrough", std::vector{Step(Target, false)}, {Other}, {Other}, 1, true},
    {"BlockingDynamicStepLetsEveryCellButWaitsForTheGame", std::vector{Step(Target, true, DynamicTutorialType::ColumnSortPossibleRods)},
     {Other}, {Other}, 0, false, {"dynamic"}},
    {"NoSteps", std::nullopt, {Other}, {Other}, 0, true},
    {"EmptySteps", std::vector<TutorialStep>{}, {Other}, {Other}, 0, true},
};

class TutorialTapsTest : public TutorialStepsTest {};

// The loop plays the board's part: it asks IsClickAllowed, records the move and then reports
// FinishStep. HUD permission is read before the first tap, while the first step is still the
// current one.
TEST_P(TutorialTapsTest, TapsOutsideTheAllowedCellAreSwallowedAndTheAllowedTapAdvances) {
    for (const TapCase& c : kTapCases) {
        SCOPED_TRACE(c.name);
        journal.entries.clear();
        std::unique_ptr<Driver> tutorial = Make(GetParam());
        tutorial->Prepare(c.steps);
        tutorial->DoTutorialStep();
        EXPECT_EQ(tutorial->IsUiClickAllowed(), c.hudAllowed);
        std::vector<Vector3Int> moves;
        for (const Vector3Int& cell : c.taps) {
            if (!tutorial->IsClickAllowed(cell)) continue;  // the board ignores the tap
            moves.push_back(cell);
            tutorial->FinishStep();
        }
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(tutorial->CurrentStep(), c.stepAfter);
        EXPECT_EQ(journal.entries, c.journal);
    }
}

// The flag is set before the tutorial is made. Both a blocking step and a handler with an unviewed
// key are supplied, so the allowed tap and the empty journal show that the editor holds back steps
// and handlers alike.
TEST_P(TutorialTapsTest, InTheLevelEditorNoStepShowsAndNothingIsRefused) {
    BootGameState::IsUsingLevelEditor = true;
    std::unique_ptr<Driver> tutorial = Make(GetParam(), {{"Veil"}});
    tutorial->Prepare(std::vector{Step(Target, true)});
    tutorial->RunHandlers().Forget();
    tutorial->DoTutorialStep();
    EXPECT_FALSE(tutorial->Shown());
    EXPECT_TRUE(tutorial->IsClickAllowed(Other));
    EXPECT_TRUE(tutorial->IsUiClickAllowed());
    EXPECT_TRUE(journal.entries.empty());
}

TEST_P(TutorialTapsTest, AHandStepShowsTheBubbleAndCutsTheOverlayHoleOverItsCell) {
    std::unique_ptr<Driver> tutorial = Make(GetParam());
    // Has neither text nor hand, so moving on to it must take away the bubble, the overlay and the
    // hand that the first step showed.
    TutorialStep silent = Step(Other, true);
    silent.bubbleText.clear();
    silent.enableHand = false;
    tutorial->Prepare(std::vector{Step(Target, true), silent});
    tutorial->DoTutorialStep();
    EXPECT_TRUE(tutorial->Shown());
    TutorialView& view = tutorial->View();
    EXPECT_TRUE(view.Bubble()->ActiveSelf());
    EXPECT_EQ(view.BubbleText()->GetText(), "Tap here");
    EXPECT_EQ(view.Bubble()->GetComponent<engine::RectTransform>()->AnchoredPosition(), (engine::Vector2{0, -100}));
    // The widget's skeletal-hand pass comes last and switches the overlay off for a plain hand.
    EXPECT_EQ(view.Overlay()->GetGameObject().ActiveSelf(), GetParam() == Kind::Legacy);
    // Screen points have y running down and the hole's viewport rectangle has y running up, hence
    // the 1 - y / 1920 below.
    const engine::Vector2 screen = camera->WorldToScreenPoint(CellPoint(Target));
    const engine::Rect hole = view.Overlay()->CurrentCutoutRect();
    EXPECT_NEAR(hole.Center().x, screen.x / 1080, 1e-4f);
    EXPECT_NEAR(hole.Center().y, 1 - screen.y / 1920, 1e-4f);
    EXPECT_NEAR(hole.height * 1920, camera->PixelsPerUnit(), 0.01f) << "one cell tall";
    EXPECT_TRUE(view.Hand()->GetGameObject().ActiveSelf());

    tutorial->FinishStep();
    EXPECT_FALSE(view.Bubble()->ActiveSelf()) << "an empty text hides the bubble";
    EXPECT_FALSE(view.Overlay()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.Hand()->GetGameObject().ActiveSelf());
}

// FinishStep moves the index at once and the picture follows later. Right after it, step 1 already
// decides which cell is allowed although the view is still more than half opaque; 40 ticks later
// the fade-out has reached 0, and the widget or component stays active because a step is still
// running.
TEST_P(TutorialTapsTest, AFadingStepAdvancesAtOnceAndShowsTheNextAfterTheFade) {
    std::unique_ptr<Driver> tutorial = Make(GetParam());
    TutorialStep first = Step(Target, true);
    first.isFadeIn = true;
    first.isFadeOut = true;
    tutorial->Prepare(std::vector{first, Step(Other, true)});
    tutorial->DoTutorialStep();
    TutorialView& view = tutorial->View();
    EXPECT_FLOAT_EQ(view.View()->Alpha(), 0.0f);
    Tick(40);
    EXPECT_FLOAT_EQ(view.View()->Alpha(), 1.0f);
    tutorial->FinishStep();
    EXPECT_EQ(tutorial->CurrentStep(), 1);
    EXPECT_FALSE(tutorial->IsClickAllowed(Target)) << "the index moved before the fade";
    EXPECT_TRUE(tutorial->IsClickAllowed(Other));
    EXPECT_GT(view.View()->Alpha(), 0.5f);
    Tick(40);
    EXPECT_FLOAT_EQ(view.View()->Alpha(), 0.0f) << "a step without fade-in stays transparent";
    EXPECT_TRUE(tutorial->Shown());
}

// The keys in viewedBefore are marked ahead of the run, and viewedAfter is the full set expected
// afterwards, including those that were there already.
struct HandlerCase {
    const char* name;
    std::vector<HandlerSpec> handlers;
    std::vector<std::string> viewedBefore;
    std::vector<std::string> runs;
    std::set<std::string> viewedAfter;
};

// A key counts once: of two Veil handlers the first records the key and the second is skipped. A
// handler that does not fit the level is passed over without a record, so its key stays open for a
// level it does fit. Veil and veil are separate keys, so having viewed one does not skip the
// other.
const HandlerCase kHandlerCases[] = {
    {"EachUnviewedHandlerRunsInOrder", {{"Veil"}, {"HiddenBoxPopUp"}}, {}, {"run Veil", "run HiddenBoxPopUp"}, {"Veil", "HiddenBoxPopUp"}},
    {"AKeyViewedInAnotherGameSkipsItsHandler", {{"Veil"}, {"HiddenBoxPopUp"}}, {"HiddenBoxPopUp"}, {"run Veil"}, {"Veil", "HiddenBoxPopUp"}},
    {"AnEarlierHandlerOfTheSameKeySkipsTheLaterOne", {{"Veil"}, {"Veil"}}, {}, {"run Veil"}, {"Veil"}},
    {"AHandlerForOtherLevelsIsSkippedAndNotRecorded", {{"Veil", false}, {"Frozen"}}, {}, {"run Frozen"}, {"Frozen"}},
    {"KeysAreExact", {{"veil"}}, {"Veil"}, {"run veil"}, {"Veil", "veil"}},
};

TEST_P(TutorialTapsTest, HandlersRunOnceEachAndAreRecordedAsViewed) {
    for (const HandlerCase& c : kHandlerCases) {
        SCOPED_TRACE(c.name);
        // The meta model outlives each round's tutorial, so keys left over from the previous case
        // would skip handlers in this one.
        Meta()->TutorialModel.ViewedTutorialKeys.clear();
        journal.entries.clear();
        std::unique_ptr<Driver> tutorial = Make(GetParam(), c.handlers);
        tutorial->Prepare(std::nullopt);
        // Marked after Make and Prepare, so the handlers can be skipped only if the viewed keys
        // are looked up at the time of the run and not when the handlers are created.
        for (const std::string& key : c.viewedBefore)
            SetTutorialViewStateCommandExtensions::ExecuteSetTutorialViewStateCommand(Commands(), key);
        engine::Task<void> run = tutorial->RunHandlers();
        EXPECT_TRUE(run.IsCompleted());
        EXPECT_EQ(journal.entries, c.runs);
        EXPECT_EQ(Meta()->TutorialModel.ViewedTutorialKeys, c.viewedAfter);
    }
}

// The tutorial's own call may be repeated and leaves a single entry, whereas the command for the
// same key reports a refusal. Callers of SetPassed therefore need no check of their own.
TEST_P(TutorialTapsTest, MarkingAnAlreadyViewedKeyIsNoError) {
    std::unique_ptr<Driver> tutorial = Make(GetParam());
    tutorial->SetPassed("Veil");
    EXPECT_NO_THROW(tutorial->SetPassed("Veil"));
    EXPECT_EQ(Meta()->TutorialModel.ViewedTutorialKeys, (std::set<std::string>{"Veil"}));
    auto& command = SetTutorialViewStateCommandExtensions::GetSetTutorialViewStateCommand(Commands(), "Veil");
    EXPECT_EQ(Refusal(command), "Tutorial has already been viewed") << "the command itself still refuses";
}

// TutorialTapsTest alone is run once per kind; the TEST_F suites below name the kind they need
// when they call Make.
INSTANTIATE_TEST_SUITE_P(Kinds, TutorialTapsTest, ::testing::Values(Kind::Legacy, Kind::Widget),
                         [](const auto& info) { return std::string(info.param == Kind::Legacy ? "SceneComponent" : "Widget"); });

class TutorialWidgetTest : public TutorialStepsTest {};

// The lock is a count and not a flag: two acquires and one release leave it at 1, so the handlers
// stay locked until the second release. The unpaired release has to stop at 0, because from -1 the
// next acquire would only get back to 0 and leave the handlers open.
TEST_F(TutorialWidgetTest, TheLockHoldsEveryHandlerUntilTheLastRelease) {
    std::unique_ptr<Driver> driver = Make(Kind::Widget, {{"A"}, {"B"}});
    auto* widget = canvasObject->GetComponentInChildren<BoardTutorialWidget>(true);
    ASSERT_NE(widget, nullptr);
    // Reads the flags afresh at each call. The expected lists have two entries, so A and B are the
    // only handlers here and the base adds none.
    auto locked = [&] {
        std::vector<bool> states;
        for (auto& handler : widget->Handlers()) states.push_back(handler->IsLocked);
        return states;
    };
    widget->AcquireTutorialLock();
    widget->AcquireTutorialLock();
    widget->ReleaseTutorialLock();
    EXPECT_EQ(locked(), (std::vector<bool>{true, true}));
    widget->ReleaseTutorialLock();
    EXPECT_EQ(locked(), (std::vector<bool>{false, false}));
    widget->ReleaseTutorialLock();  // unpaired
    widget->AcquireTutorialLock();
    EXPECT_EQ(locked(), (std::vector<bool>{true, true})) << "an unpaired release does not leave the count below zero";
}

// No tick lies between FinishStep and the checks, so hiding does not wait for a fade here. With no
// step left, the blocking flag of the last one no longer holds back HUD clicks.
TEST_F(TutorialWidgetTest, FinishingTheLastOrdinaryStepHidesTheWidgetAtOnce) {
    std::unique_ptr<Driver> tutorial = Make(Kind::Widget);
    tutorial->Prepare(std::vector{Step(Target, true)});
    tutorial->DoTutorialStep();
    EXPECT_TRUE(tutorial->Shown());
    tutorial->FinishStep();
    EXPECT_FALSE(tutorial->Shown());
    EXPECT_TRUE(tutorial->IsUiClickAllowed());
}

TEST_F(TutorialWidgetTest, ASkeletalHandStepShowsThatHandAndItsOverlay) {
    std::unique_ptr<Driver> tutorial = Make(Kind::Widget);
    TutorialStep step = Step(Target, true);
    // With the plain hand off, the animation type selects the skeletal hand. The step after this
    // one sets no type, so finishing this one has to hide that hand again.
    step.enableHand = false;
    step.handAnimationType = HandAnimationType::Zoom;
    tutorial->Prepare(std::vector{step, Step(Other, false)});
    tutorial->DoTutorialStep();
    TutorialView& view = tutorial->View();
    EXPECT_FALSE(view.Hand()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.SkeletalHand()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.Overlay()->GetGameObject().ActiveSelf()) << "the placement asked for the overlay";
    tutorial->FinishStep();
    EXPECT_FALSE(view.SkeletalHand()->GetGameObject().ActiveSelf());
}

}  // namespace parlor::tutorialstepstest

namespace parlor::tutorialstepstest {

// Covers a bubble raised by the state of the game without any step, and one that follows a moving
// point.
class ContextualBubbleTest : public TutorialStepsTest {};

TEST_F(ContextualBubbleTest, APermanentHandlerKeepsItsBubbleAndAnOrdinaryOneFadesTheViewOut) {
    for (bool permanent : {true, false}) {
        SCOPED_TRACE(permanent ? "permanent" : "ordinary");
        std::unique_ptr<Driver> driver = Make(Kind::Legacy);
        auto* tutorial = canvasObject->GetComponentInChildren<BoardTutorial>(true);
        ASSERT_NE(tutorial, nullptr);
        driver->Prepare(std::nullopt);
        // Needs no prepared steps: the target, the text, the alert flag and the fade of 0.2 are
        // passed in directly. The thirty ticks below are enough to reach full alpha.
        tutorial->ShowGameStateTutorial(BubbleTarget::Bottom, "Careful!", true, 0.2f);
        TutorialView& view = *tutorial->View();
        EXPECT_TRUE(driver->Shown());
        EXPECT_EQ(view.BubbleText()->GetText(), "Careful!");
        EXPECT_EQ(view.bubbleText->GetColor(), (engine::Color{1, 0, 0, 1})) << "an alert";
        EXPECT_EQ(view.Bubble()->GetComponent<engine::RectTransform>()->Pivot(), (engine::Vector2{0.5f, 0}));
        EXPECT_FALSE(view.Hand()->GetGameObject().ActiveSelf());
        Tick(30);
        EXPECT_FLOAT_EQ(view.View()->Alpha(), 1.0f);

        // Built here and reported as passed without being run, so IsPermanent is what separates
        // the two rounds. The keys differ because the first one stays viewed, and reusing it would
        // make IsPassedTutorial true in the second round whatever happened there.
        LegacyHandler handler(*tutorial, permanent ? "Frozen" : "Veil", journal);
        handler.IsPermanent = permanent;
        tutorial->OnPassedTutorial(handler);
        Tick(40);
        EXPECT_EQ(driver->Shown(), permanent);
        EXPECT_TRUE(tutorial->IsPassedTutorial(handler.TutorialType()));
        engine->DestroyImmediate(&tutorial->GetGameObject());  // out of the next round's way
    }
}

TEST_F(ContextualBubbleTest, AFloatingBubbleFollowsItsTargetUntilATopStepFollows) {
    // Answers with its current point for a floating bubble and leaves other targets to the fixed
    // offset of BoardPlacements. Changing the point between ticks therefore moves the target under
    // a bubble that is already showing.
    class MovingTarget : public BoardPlacements {
    public:
        engine::Vector3 point{0, 0, 0};
        bool TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& params) override {
            if (info.bubbleTarget != BubbleTarget::Float) return BoardPlacements::TryGetBubblePosition(info, params);
            params.Position = point;
            return true;
        }
    } target;
    std::unique_ptr<Driver> driver = Make(Kind::Widget);
    auto* widget = canvasObject->GetComponentInChildren<BoardTutorialWidget>(true);
    // The parameters are built by hand, because the driver's Prepare would install its own
    // placements and the bubble would never see target.
    auto params = std::make_shared<BoardParams>();
    TutorialStep floating = Step(Target, true);
    floating.bubbleTarget = BubbleTarget::Float;
    params->steps = std::vector{floating, Step(Other, true)};
    params->GameTutorialWidget = &target;
    widget->SetParams(params);
    widget->DoTutorialStep();
    EXPECT_TRUE(widget->IsBubbleFloating());
    engine::RectTransform* bubble = widget->View()->Bubble()->GetComponent<engine::RectTransform>();
    const engine::Vector2 start = bubble->AnchoredPosition();
    // Two world units to the right should shift the bubble by 2 * PixelsPerUnit. A single tick has
    // to be enough, so the position is asked for again without a new step being shown.
    target.point = {2, 0, 0};
    Tick();
    const engine::Vector2 moved = bubble->AnchoredPosition();
    EXPECT_NEAR(moved.x - start.x, 2 * camera->PixelsPerUnit(), 0.5f) << "canvas and window pixels agree here";

    widget->FinishStep();
    EXPECT_FALSE(widget->IsBubbleFloating());
    // The target moves once more, but the step now running is a Top one, so the bubble must keep
    // the offset it was given when that step was shown.
    target.point = {-2, 0, 0};
    Tick();
    EXPECT_EQ(bubble->AnchoredPosition(), (engine::Vector2{0, -100})) << "the top step's placement stays";
}

}  // namespace parlor::tutorialstepstest

namespace parlor::tutorialstepstest {

struct BubbleFitCase {
    const char* name;
    // Applied to the camera and to the canvas alike; the 540 x 960 cases check that the fit still
    // holds at half the size.
    engine::Vector2 screen;
    BubbleTarget target;
    // Float: the target's point as a fraction of the window (y down); else the anchor's offset.
    engine::Vector2 point;
};

class BubbleFitTest : public TutorialStepsTest {};

// Folds the corners into their bounding box, so the result does not depend on the order in which
// they are listed. The starting values work as long as the coordinates stay between -1e9 and 1e9.
engine::Rect WorldRect(const engine::RectTransform& rect) {
    engine::Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    for (engine::Vector2 c : rect.GetWorldCorners()) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return engine::Rect::MinMax(min, max);
}

// Edges that touch count as inside, and the slack of 0.01 absorbs float rounding, so a real margin
// has to be checked separately.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float slack = 0.01f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// The entries aim the bubble at or towards an edge. LeftEdge puts the target at pixel (0.02 *
// 1080, 0.5 * 1920) = (21.6, 960), while TopAnchorPushedUp moves the bubble 400 upwards from its
// anchor.
const BubbleFitCase BubbleFitCases[] = {
    {"LeftEdge", {1080, 1920}, BubbleTarget::Float, {0.02f, 0.5f}},
    {"RightEdge", {1080, 1920}, BubbleTarget::Float, {0.98f, 0.5f}},
    {"TopEdge", {1080, 1920}, BubbleTarget::Float, {0.5f, 0.01f}},
    {"BottomEdge", {1080, 1920}, BubbleTarget::Float, {0.5f, 0.99f}},
    {"TopLeftCorner", {1080, 1920}, BubbleTarget::Float, {0.0f, 0.0f}},
    {"NarrowWindowLeft", {540, 960}, BubbleTarget::Float, {0.1f, 0.5f}},
    {"NarrowWindowRight", {540, 960}, BubbleTarget::Float, {0.9f, 0.7f}},
    {"TopAnchorPushedUp", {1080, 1920}, BubbleTarget::Top, {0, 400}},
    {"TopAnchorPushedLeft", {540, 960}, BubbleTarget::Top, {-300, -100}},
    {"BottomAnchorPushedDown", {1080, 1920}, BubbleTarget::Bottom, {0, -300}},
    {"BottomAnchorPushedRight", {1080, 1920}, BubbleTarget::Bottom, {500, 100}}};

TEST_F(BubbleFitTest, TheBubbleStaysInsideTheCanvasWithItsTextAndItsArrowTowardsTheTarget) {
    for (const BubbleFitCase& c : BubbleFitCases) {
        SCOPED_TRACE(c.name);
        // All three have to agree on the window: the camera converts between pixels and world
        // points, the canvas sets the scale, and the manager is prepared again after the size has
        // changed.
        camera->SetScreenSize(c.screen);
        canvasObject->GetComponent<engine::Canvas>()->SetScreenSize(c.screen);
        cameraManager->Prepare(5);
        // The returned driver is dropped at once; the component belongs to the scene object and is
        // fetched from the canvas below. It is then prepared directly with a local level, which
        // lives until the end of the round.
        Make(Kind::Legacy);
        auto* tutorial = canvasObject->GetComponentInChildren<BoardTutorial>(true);
        ASSERT_NE(tutorial, nullptr);
        const engine::Vector2 targetPixel{c.point.x * c.screen.x, c.point.y * c.screen.y};
        // A floating bubble needs a world point, so the pixel is converted back through the
        // camera. For an anchored bubble the two values go through unchanged as its offset.
        tutorial->bubblePoint = c.target == BubbleTarget::Float ? camera->ScreenToWorldPoint(targetPixel) : engine::Vector3{c.point.x, c.point.y, 0};
        TutorialStep step = Step(Target, true);
        step.bubbleTarget = c.target;
        // Much longer than the text Step supplies, which puts the wrapping inside the bubble to
        // the test.
        step.bubbleText = "Tap a rod to pick up its top pieces, then tap another rod to drop them.";
        columnsort::ColumnSortLevelData level;
        level.SetTutorialSteps(std::vector{step});
        tutorial->Prepare(level);
        tutorial->DoTutorialStep();

        TutorialView& view = *tutorial->View();
        ASSERT_TRUE(view.Bubble()->ActiveSelf());
        const engine::Rect canvas = WorldRect(*canvasObject->GetComponent<engine::RectTransform>());
        const engine::Rect bubble = WorldRect(*view.Bubble()->GetComponent<engine::RectTransform>());
        EXPECT_TRUE(Inside(bubble, canvas)) << "bubble " << bubble.x << "," << bubble.y << " " << bubble.width << "x" << bubble.height
                                            << " canvas " << canvas.width << "x" << canvas.height;
        // Strict, since Inside would also accept a bubble lying flush with the canvas edge.
        EXPECT_GT(bubble.x, canvas.x) << "a margin from the left edge";
        EXPECT_LT(bubble.x + bubble.width, canvas.x + canvas.width) << "a margin from the right edge";
        EXPECT_TRUE(Inside(WorldRect(*view.BubbleText()->GetGameObject().GetComponent<engine::RectTransform>()), bubble))
            << "the text wraps inside the bubble";
        if (c.target == BubbleTarget::Float) {
            // The arrow stays on the bubble, as near the target as the bubble's ends let it.
            const float arrowX = WorldRect(*view.BubbleDownArrow()->GetComponent<engine::RectTransform>()).Center().x;
            const float scale = canvasObject->GetComponent<engine::Canvas>()->ScaleFactor();
            // The arrow's centre follows the target but stops 60 canvas units, scaled to pixels,
            // short of either end. With a scale of 1 and a bubble from 20 to 620, a target at 21.6
            // would give 80. The bounds given to std::clamp must not cross, so the bubble has to
            // be at least 120 units wide.
            EXPECT_NEAR(arrowX, std::clamp(targetPixel.x, bubble.x + 60 * scale, bubble.x + bubble.width - 60 * scale), 0.5f);
        }
        engine->DestroyImmediate(&tutorial->GetGameObject());  // out of the next case's way
    }
}


}  // namespace parlor::tutorialstepstest
