/*
 * Runs tutorial step sequences written as JSON inside a booted game and checks what is on screen,
 * which analytics records appear and whether the tutorial is stored as viewed. The fixture builds
 * the screen, and Run reads the steps, wires up the widget and returns the running task. A test
 * then moves time on with Tick, where 60 ticks stand for a second, and taps through the overlay.
 * The tick counts are chosen to fall just before or after a step's time limit, so a changed
 * duration usually means changing them too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Tutorial/Steps/InfoBoxTutorialStep.h"
#include "Game/Core/Tutorial/Steps/ShowUiClickMaskStep.h"
#include "Game/Core/Tutorial/Steps/TutorialStepCollection.h"
#include "Game/Core/Tutorial/Steps/TutorialStepHandler.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Utilities/MainThreadHelper.h"
#include "Utilities/Serialization/FieldJsonError.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/AnalyticsJournal.h"
#include "support/BootSceneFixture.h"
#include "support/TestPaths.h"

namespace parlor::tutorialstepsequencetest {

using nlohmann::json;

struct MenuParams : TutorialWidgetBaseParam {};

// A screen's tutorial widget with one step sequence.
class MenuTutorialWidget : public TutorialWidgetBase<MenuParams> {
public:
    // Borrowed from the fixture. It must be set before the handlers are created, because
    // CreateTutorialHandlers dereferences it without a check.
    const TutorialStepCollection* collection = nullptr;
    // Stays empty when a test passes no predicate, and the sequence then runs.
    std::function<bool()> shouldShow;

protected:
    std::string TutorialNamespace() const override { return "Menu"; }
    // No steps come from the parameters; the sequence reaches the widget through the handler added
    // below.
    std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const override { return std::nullopt; }
    void CreateTutorialHandlers() override {
        TutorialWidgetCore::CreateTutorialHandlers();
        // The key "MenuTour" is what Funnel filters on and what Viewed looks up, so all three
        // places have to agree.
        _tutorialHandlers.push_back(std::make_unique<TutorialStepHandler>("MenuTour", *collection, *this, *Context(), shouldShow));
    }
};

// The running game at its main menu with a screen of two buttons, "Play" and "Shop", under the
// game's tutorial view, and a widget that runs the sequence it is given.
class TutorialStepSequenceTest : public test::BootSceneTest {
protected:
    // The game's own assets unless a test brings others.
    virtual std::optional<std::filesystem::path> Assets() { return std::nullopt; }

    // Boots the game before building the screen, since the canvas goes into the scene that is
    // active at the main menu.
    void SetUp() override {
        Build(Assets());
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        canvas = engine->Scenes().ActiveScene().CreateObject("Canvas");
        canvas->EnsureRectTransform();
        canvas->AddComponent<engine::Canvas>()->SetScreenSize({1080, 1920});
        play = MakeButton("Play", {0, -500});
        // The buttons are 200 wide and high and their centres lie 1000 apart in height, so a tap
        // on the centre of one cannot land on the other.
        shop = MakeButton("Shop", {300, 500});
        view = engine->Templates().Instantiate(TutorialView::TemplateKey, canvas)->GetComponent<TutorialView>();
        // The view starts hidden, so a test that later finds it active knows that the sequence
        // turned it on.
        view->GetGameObject().SetActive(false);
        Tick();
    }

    engine::Button* MakeButton(const char* name, engine::Vector2 position) {
        engine::GameObject* object = canvas->CreateChild(name);
        engine::RectTransform* rect = object->EnsureRectTransform();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta({200, 200});
        object->AddComponent<engine::Image>();
        // Masks find a button by this id, so "Play" is addressed as "PlayButton" in the step JSON.
        object->AddComponent<AutomatedInteractionId>(std::string(name) + "Button");
        auto* button = object->AddComponent<engine::Button>();
        clicks[name] = 0;
        // The callback captures the name as a bare pointer, so callers must pass a string that
        // lives as long as the button, such as a literal.
        connections.push_back(button->OnClick().Connect([this, name] { ++clicks[name]; }));
        return button;
    }

    // Starts the widget's handler tutorials over the sequence read from `steps`.
    engine::Task<void> Run(const json& steps, std::function<bool()> predicate = {}) {
        // Owned by the fixture because the widget keeps only a raw pointer, and the task goes on
        // using the steps after this method returns.
        collection = std::make_unique<TutorialStepCollection>();
        collection->ReadJson(json{{"Steps", steps}});
        engine::GameObject* object = engine->Scenes().ActiveScene().CreateObject("MenuTutorial");
        widget = object->AddComponent<MenuTutorialWidget>();
        // The collection, the predicate and the view are set before the widget is initialised, so
        // they are in place whenever the base class asks for the handlers.
        widget->collection = collection.get();
        widget->shouldShow = std::move(predicate);
        widget->_view = view;
        widget->InitAbstract(Context());
        widget->SetParams(std::make_shared<MenuParams>());
        // The task is returned unfinished in the usual case; its steps advance only as the test
        // ticks the engine.
        return widget->TryActivateHandlerTutorial();
    }

    // A tap on the overlay at a point of the 1080 x 1920 screen (y down), as the event system
    // delivers it.
    void TapAt(engine::Vector2 screen) {
        engine::PointerEventData data;
        // Equal press and release points make this a plain tap and not a drag.
        data.position = data.pressPosition = screen;
        // The event goes to the overlay and not to a button, so a click that a button counts must
        // have been passed on by the overlay.
        view->Overlay()->OnPointerClick(data);
        Tick();
    }
    // Serves both as a tap target and as the place where the pointing hand is expected.
    static engine::Vector2 CentreOf(engine::Button* button) {
        const engine::Vector3 p = button->GetGameObject().GetComponent<engine::RectTransform>()->Position();
        return {p.x, p.y};
    }

    // The funnel's records of the tutorial under test, as "<record> <step>/<total> <name>".
    std::vector<std::string> Funnel() {
        // Both calls come before the journal is read, so that events still waiting are written to
        // it first.
        MainThreadHelper::Instance().Update();
        Find<AnalyticsService>().Flush();
        std::vector<std::string> funnel;
        for (const json& event : ::parlor::test::JournalEvents(data.Root())) {
            const std::string name = event.value("name", "");
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. An event without a name gets an empty string and is skipped.
            if (name.rfind("Tutorial", 0) != 0 || !event.contains("record")) continue;
            const json& f = event["record"];
            // The menu's own tutorials run beside the one under test.
            if (f["tutorial_type"] != "MenuTour") continue;
            // Records about the whole sequence carry no step number and become "TutorialStarted
            // 3"; records about one step become "TutorialStepStarted 1/3 welcome", with steps
            // counted from one.
            funnel.push_back(f.contains("step_number") ? name + " " + std::to_string(f["step_number"].get<int>()) + "/" +
                                                             std::to_string(f["total_steps"].get<int>()) + " " +
                                                             f["step_name"].get<std::string>()
                                                       : name + " " + std::to_string(f["total_steps"].get<int>()));
        }
        return funnel;
    }
    bool Viewed() {
        // A missing container counts as not viewed.
        auto meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
        return meta && meta->TutorialModel.ViewedTutorialKeys.count("MenuTour") > 0;
    }
    // Null counts as inactive, and so does an object under a hidden parent. The view's own switch
    // is therefore checked with ActiveSelf in the tests.
    bool Active(engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    bool HandShown() { return Active(&view->Hand()->GetGameObject()); }

    engine::GameObject* canvas = nullptr;
    engine::Button* play = nullptr;
    engine::Button* shop = nullptr;
    TutorialView* view = nullptr;
    MenuTutorialWidget* widget = nullptr;
    std::unique_ptr<TutorialStepCollection> collection;
    // Keyed by the button's plain name, "Play" or "Shop", and not by its interaction id.
    std::map<std::string, int> clicks;
    std::vector<engine::Connection> connections;
};

// Without a wait beside it, such a step ends by itself within a few ticks and needs no tap. The
// arrow is the number of a BoxArrowDirection: 2 reads as Down, and 7 is refused.
json InfoBox(const std::string& name, const std::string& text, int arrow = 0) {
    return {{"$type", "InfoBoxTutorialStep"},
            {"_stepName", name},
            {"_infoText", text},
            {"_bubblePositionFromCenter", {{"x", 0}, {"y", 400}}},
            {"_boxArrowDirection", arrow}};
}
json Wait(const std::string& name, double seconds) {
    return {{"$type", "WaitTutorialStep"}, {"_stepName", name}, {"_waitTimeSeconds", seconds}};
}
// The innermost braces make an object with an "Id", and the pair around them makes an array
// holding that one object. The timeout is three seconds, or 180 ticks, and the tests below count
// on it.
json Mask(const std::string& name, const std::string& id, bool dismiss = false, bool hand = false) {
    return {{"$type", "ShowUiClickMaskStep"},
            {"_stepName", name},
            {"_maskHoleIds", {{{"Id", id}}}},
            {"_tapOverlayToDismiss", dismiss},
            {"_showClickHand", hand},
            {"_elementTimeoutSeconds", 3}};
}

// Follows one sequence through a short box, a multi step and a mask. The multi step ends with its
// one-second wait: after 8 + 50 = 58 ticks the box is still up, and after 78 it is gone.
TEST_F(TutorialStepSequenceTest, ASequenceRunsItsStepsInOrderWithTheFunnelAndIsRecordedAsViewed) {
    engine::Task<void> run = Run(json::array({InfoBox("welcome", "Welcome!", 1),
                                              {{"$type", "MultiTutorialStep"},
                                               {"_stepName", "explain"},
                                               {"Steps", {InfoBox("explain.box", "Pick a game", 2), Wait("explain.wait", 1.0)}}},
                                              Mask("press-play", "PlayButton")}));
    // Checked before the first tick, so the view has to be turned on within the Run call itself.
    EXPECT_TRUE(view->GetGameObject().ActiveSelf());
    Tick(8);
    // Eight ticks are enough for the first box to finish, and its completed record comes before
    // the next step's started record.
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"TutorialStarted 3", "TutorialStepStarted 1/3 welcome",
                                                  "TutorialStepCompleted 1/3 welcome", "TutorialStepStarted 2/3 explain"}));
    // The multi step's box stays while its wait runs.
    EXPECT_TRUE(Active(view->Bubble()));
    EXPECT_EQ(view->BubbleText()->GetText(), "Pick a game");
    // The box was given arrow 2, so the down arrow shows and the up arrow stays hidden.
    EXPECT_TRUE(Active(view->BubbleDownArrow()));
    EXPECT_FALSE(Active(view->BubbleUpArrow()));
    EXPECT_EQ(view->Bubble()->GetComponent<engine::RectTransform>()->AnchoredPosition(), (engine::Vector2{0, 400}));
    Tick(50);
    EXPECT_TRUE(Active(view->Bubble())) << "the multi step ends with its slowest step";
    Tick(20);
    EXPECT_FALSE(Active(view->Bubble()));

    // The mask cuts a hole over Play only; a tap elsewhere does nothing, one on Play presses it.
    ASSERT_TRUE(Active(&view->Overlay()->GetGameObject()));
    ASSERT_EQ(view->Overlay()->CutoutCount(), 1u);
    EXPECT_FALSE(Active(view->TapToContinueText()));
    EXPECT_FALSE(HandShown());
    TapAt(CentreOf(shop));
    // The extra ticks give a wrongly accepted tap time to press a button or end the step before
    // the checks.
    Tick(10);
    EXPECT_EQ(clicks["Shop"], 0);
    EXPECT_EQ(clicks["Play"], 0);
    EXPECT_FALSE(run.IsCompleted());
    TapAt(CentreOf(play));
    // TapAt has already ticked once, so the press has to arrive within that tick.
    EXPECT_EQ(clicks["Play"], 1);
    Tick(10);

    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"TutorialStarted 3", "TutorialStepStarted 1/3 welcome",
                                                  "TutorialStepCompleted 1/3 welcome", "TutorialStepStarted 2/3 explain",
                                                  "TutorialStepCompleted 2/3 explain", "TutorialStepStarted 3/3 press-play",
                                                  "TutorialStepCompleted 3/3 press-play", "TutorialCompleted 3"}));
    EXPECT_TRUE(Viewed());
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    // The holes are removed as well as hidden, so none is left over for a later mask.
    EXPECT_EQ(view->Overlay()->CutoutCount(), 0u);
}

// The search is given three seconds. At 120 ticks it is still running; at 200 ticks it has given
// up and the short box after it has finished too.
TEST_F(TutorialStepSequenceTest, AMaskWhoseElementNeverAppearsTimesOutLogsAndSkipsTheStep) {
    // Created before the run so that it is already listening when the timeout is logged.
    engine::ConsoleCapture console;
    engine::Task<void> run = Run(json::array({Mask("press-missing", "MissingButton"), InfoBox("after", "Carry on")}));
    Tick(60 * 2);
    EXPECT_FALSE(run.IsCompleted()) << "the element may still come within its time";
    EXPECT_TRUE(Active(&view->Overlay()->GetGameObject()));
    Tick(60 * 1 + 20);
    ASSERT_TRUE(run.IsCompleted()) << "the step was skipped and the sequence went on";
    EXPECT_TRUE(console.Contains(ShowUiClickMaskStep::ElementMissingTitle));
    EXPECT_TRUE(console.Contains("MissingButton"));
    // A skipped step still gets its completed record, and the sequence still counts as completed
    // and viewed.
    EXPECT_EQ(Funnel(), (std::vector<std::string>{"TutorialStarted 2", "TutorialStepStarted 1/2 press-missing",
                                                  "TutorialStepCompleted 1/2 press-missing", "TutorialStepStarted 2/2 after",
                                                  "TutorialStepCompleted 2/2 after", "TutorialCompleted 2"}));
    EXPECT_FALSE(view->GetGameObject().ActiveSelf()) << "nothing is left over the screen";
    EXPECT_TRUE(Viewed());
}

TEST_F(TutorialStepSequenceTest, AnElementThatAppearsLateWithinItsTimeIsMasked) {
    // Changing the id hides the button from the mask's search while the button itself stays on the
    // screen.
    play->GetGameObject().GetComponent<AutomatedInteractionId>()->SetId("Later");
    engine::Task<void> run = Run(json::array({Mask("press-play", "PlayButton")}));
    Tick(60);
    // One second into a search of three, there is no hole yet and the step has not given up.
    EXPECT_EQ(view->Overlay()->CutoutCount(), 0u);
    play->GetGameObject().GetComponent<AutomatedInteractionId>()->SetId("PlayButton");
    Tick(2);
    EXPECT_EQ(view->Overlay()->CutoutCount(), 1u);
    // These 300 ticks are well past the three-second limit, so the limit covers only the search
    // and not the player's answer.
    Tick(60 * 5);
    EXPECT_FALSE(run.IsCompleted()) << "a found element waits for the player, however long";
    TapAt(CentreOf(play));
    Tick(10);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(clicks["Play"], 1);
}

// The step sets no hand delay, so the default of 1.7 s applies. The hand is still hidden after 62
// ticks, about 1.03 s, and shown after 112, about 1.87 s.
TEST_F(TutorialStepSequenceTest, ATapToDismissMaskEndsOnAnyTapWithoutPressingAndItsHandComesAfterItsDelay) {
    engine::Task<void> run = Run(json::array({Mask("tap-anywhere", "PlayButton", true, true)}));
    Tick(2);
    EXPECT_TRUE(Active(view->TapToContinueText()));
    EXPECT_FALSE(HandShown());
    Tick(60);
    EXPECT_FALSE(HandShown()) << "not before 1.7 s";
    Tick(50);
    EXPECT_TRUE(HandShown());
    const engine::Vector3 hand = view->Hand()->Position();
    EXPECT_EQ((engine::Vector2{hand.x, hand.y}), CentreOf(play)) << "the hand points at the element";

    // The tap lands on the masked button itself, where a mask without the dismiss flag would press
    // it. That makes the zero click count below meaningful.
    TapAt(CentreOf(play));
    Tick(10);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(clicks["Play"], 0) << "a dismissing tap presses nothing";
    EXPECT_FALSE(HandShown());
}

// The mask ends after about 11 ticks, and 150 more take the run past the 1.7 s delay. The
// three-second wait is still going then, which keeps the view up, so a hand revealed late would be
// seen.
TEST_F(TutorialStepSequenceTest, AHandStepEndedBeforeItsDelayNeverShowsTheHand) {
    engine::Task<void> run = Run(json::array({Mask("quick", "PlayButton", false, true), Wait("after", 3.0)}));
    Tick(10);
    TapAt(CentreOf(play));
    Tick(150);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_FALSE(HandShown()) << "the reveal was cancelled with its step";
}

TEST_F(TutorialStepSequenceTest, TheLockHoldsTheNextStepBeforeItsStartEventUntilReleased) {
    engine::Task<void> run = Run(json::array({Wait("first", 0.1), InfoBox("second", "Hi")}));
    // Taken after the start but before any tick, while the first step is still waiting. The lock
    // does not stop that step from finishing; it only holds back the next one.
    widget->AcquireTutorialLock();
    Tick(30);
    EXPECT_EQ(Funnel().back(), "TutorialStepCompleted 1/2 first");
    widget->ReleaseTutorialLock();
    // A single tick is used because the box ends by itself soon after, and its completed record
    // would then be the last one in the funnel.
    Tick();
    EXPECT_EQ(Funnel().back(), "TutorialStepStarted 2/2 second");
    Tick(10);
    EXPECT_TRUE(run.IsCompleted());
}

// Differs from a refused sequence in one point: both finish without records, but only the empty
// one is stored as viewed.
TEST_F(TutorialStepSequenceTest, AnEmptySequenceHasNoFunnelAndIsRecorded) {
    engine::Task<void> run = Run(json::array());
    Tick(2);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(Funnel().empty()) << "the records count at least one step";
    EXPECT_TRUE(Viewed());
}

TEST_F(TutorialStepSequenceTest, APredicateThatSaysNoSkipsTheSequence) {
    engine::Task<void> run = Run(json::array({InfoBox("one", "Hi")}), [] { return false; });
    Tick(2);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(Funnel().empty());
    // Not being stored as viewed leaves the tutorial open for a later attempt, when the predicate
    // may answer differently.
    EXPECT_FALSE(Viewed());
}

// The game's assets copied, with a card template in the catalogue.
class TutorialPrefabStepTest : public TutorialStepSequenceTest {
protected:
    // The same key is the catalogue address, the name of the registered template and the step's
    // _uiPrefab value, so the three must match.
    static constexpr const char* Card = "7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c";

    // SetUp calls this to get the argument for Build, so the catalogue entry and the template
    // exist before the game is built from the returned folder. Working on a copy leaves the game's
    // own assets unchanged.
    std::optional<std::filesystem::path> Assets() override {
        const std::filesystem::path root = assets.Root() / "game";
        std::filesystem::copy(PARLOR_ASSETS_DIR, root, std::filesystem::copy_options::recursive);
        const std::filesystem::path catalogFile = root / "Catalog" / "catalog.json";
        json catalog = json::parse(std::ifstream(catalogFile));
        catalog["entries"].push_back({{"address", Card}, {"labels", json::array()}, {"kind", "template"}});
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // written before anything reads it.
        std::ofstream(catalogFile, std::ios::trunc) << catalog.dump();
        engine->Templates().Register(Card, [](engine::GameObject& root) {
            root.EnsureRectTransform();
            // This id is how the test recognises the card among the container's children.
            root.AddComponent<AutomatedInteractionId>("Card");
        });
        return root;
    }
};

TEST_F(TutorialPrefabStepTest, AShownTemplateStandsInTheViewsContainerUntilItsStepIsDisposed) {
    engine::Task<void> run = Run(json::array({{{"$type", "MultiTutorialStep"},
                                               {"_stepName", "card"},
                                               {"Steps",
                                                {{{"$type", "ShowPrefabUiStep"}, {"_stepName", "card.show"}, {"_uiPrefab", Card}},
                                                 Wait("card.wait", 1.0)}}}}));
    // The wait beside the card keeps the multi step open for 60 ticks, so the card is still
    // standing at 10 and has been removed by 80.
    Tick(10);
    engine::GameObject& container = view->Container()->GetGameObject();
    // Looks at direct children only and leaves out those already marked for destruction, since
    // such a child can still be listed for a while.
    auto shown = [&] {
        int count = 0;
        for (engine::GameObject* child : container.Children())
            if (child->GetComponent<AutomatedInteractionId>() && !child->IsDestroyRequested()) ++count;
        return count;
    };
    EXPECT_EQ(shown(), 1);
    Tick(70);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(shown(), 0);
}

// Reads steps without a running game. The list has four entries, as the wait inside the multi step
// belongs to that step and is not counted.
TEST(TutorialStepCollectionTest, StepListsReadEveryKindAndRefuseUnknownOnes) {
    TutorialStepCollection collection;
    collection.ReadJson(json{{"Steps",
                              {InfoBox("a", "A", 2),
                               {{"$type", "ShowPrefabUiStep"}, {"_stepName", "b"}, {"_uiPrefab", "0123456789abcdef0123456789abcdef"}},
                               Mask("c", "PlayButton", true, true),
                               {{"$type", "MultiTutorialStep"}, {"_stepName", "d"}, {"Steps", {Wait("d.1", 2.5)}}}}}});
    ASSERT_EQ(collection.Steps.size(), 4u);
    // The cast succeeds only if "$type" led to the right class, so it checks the choice of kind as
    // well as giving access to the fields.
    auto* box = dynamic_cast<InfoBoxTutorialStep*>(collection.Steps[0].Get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->_boxArrowDirection, BoxArrowDirection::Down);
    EXPECT_EQ(box->_bubblePositionFromCenter.y, 400);
    auto* mask = dynamic_cast<ShowUiClickMaskStep*>(collection.Steps[2].Get());
    ASSERT_NE(mask, nullptr);
    ASSERT_EQ(mask->_maskHoleIds.size(), 1u);
    EXPECT_EQ(mask->_maskHoleIds[0].Id, "PlayButton");
    EXPECT_FLOAT_EQ(mask->_clickHandDelay, 1.7f) << "the default";
    EXPECT_EQ(collection.Steps[3]->StepName(), "d");

    // The three entries fail for different reasons: no "$type" at all, a kind that does not exist,
    // and a known kind with a direction outside the enum.
    for (const json& bad : {json{{"_stepName", "no type"}}, json{{"$type", "DanceStep"}},
                            json{{"$type", "InfoBoxTutorialStep"}, {"_boxArrowDirection", 7}}}) {
        // A new collection for each entry keeps a failed read from affecting the next one.
        TutorialStepCollection broken;
        EXPECT_THROW(broken.ReadJson(json{{"Steps", {bad}}}), FieldJsonError) << bad.dump();
    }
}

}  // namespace parlor::tutorialstepsequencetest
