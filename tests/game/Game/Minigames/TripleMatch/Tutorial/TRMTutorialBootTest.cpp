/*
 * Boots the triple-match scene with a level that holds tutorial steps and checks what a step holds
 * back and what its end gives back: touch input, hints, the timer, the highlight and the sorting
 * of the countdown. The levels are the fixture's pile with objectives and steps spliced in, or the
 * shipped tutorial files. A test first calls Play, which waits for the first step to be active,
 * then releases items or taps the overlay and ticks frames until the effect is due. The layout
 * cases compare screen rectangles of the bubble, the tap line and the HUD.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/Boosters/GameObjectLayers.h"
#include "Game/Core/Tutorial/TutorialOverlaySimple.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Minigames/TripleMatch/Managers/TRMCameraManager.h"
#include "Game/Minigames/TripleMatch/Models/GameItemModel.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Game/Minigames/TripleMatch/Tutorial/TRMGameTutorialWidget.h"
#include "Game/Minigames/TripleMatch/Tutorial/TRMTutorialWidget.h"
#include "Game/Minigames/TripleMatch/Views/ITRMTouchTutorial.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameFieldWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameTimerWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMGameWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMHintWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTouchWidget.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Hud/CtcTimerWidget.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/Hud/LevelObjectivesUiWidget.h"
#include "Ui/Hud/ObjectiveItemView.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "game/Game/Minigames/TripleMatch/TRMFieldBootFixture.h"
#include "support/TestPaths.h"
#include "support/ScreenRect.h"

namespace parlor::triplematch {
namespace {

// The fixture's pile of 45 items (kind 0 six times), with these objectives, steps and limit.
std::string TutorialLevel(const std::string& objectives, const std::string& steps, int timeLimit) {
    std::string level = test::TRMFieldBootTest::PileLevel();
    // Everything from the objectives key to the end of the pile's text is cut off and written
    // anew, so a key the level still needs has to stand before it. The brace that closes the
    // object goes with the cut and is put back here.
    const auto goals = level.find("\"objectives\"");
    level = level.substr(0, goals) + "\"objectives\": " + objectives + ", \"tutorial_steps\": " + steps + "}";
    // Found by exact text, spacing included, in the part kept above. If the pile wrote it
    // differently, find would give npos and replace would throw out_of_range. A limit of 0 writes
    // the same text back.
    const std::string untimed = "\"time_limit\": 0";
    level.replace(level.find(untimed), untimed.size(), "\"time_limit\": " + std::to_string(timeLimit));
    return level;
}

// The hand target carries the item kind in x, while y and z select what the step is about. In
// these tests 1, 1 highlights the kind, 1, 2 shows the objectives and 2, 1 holds the timer. Each
// step made here is blocking.
std::string Step(int x, int y, int z, int bubbleTarget, int bubbleId) {
    return "{\"bubbleText\": \"Look\", \"isBlocking\": true, \"bubbleTarget\": " + std::to_string(bubbleTarget) +
           ", \"bubbleId\": " + std::to_string(bubbleId) + ", \"handTarget\": {\"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(y) + ", \"z\": " + std::to_string(z) + "}}";
}

class TRMTutorialBootTest : public test::TRMFieldBootTest {
public:
    // The level is booted, started and shown before the tutorial is looked up, and the wait ends
    // once a step is both current and active. A failed ASSERT leaves this method but not the
    // calling test, which then goes on.
    void Play(const std::string& level) {
        Boot(level);
        StartLevel();
        WaitShown();
        ASSERT_NE(Game(), nullptr);
        ASSERT_NE(Tutorial(), nullptr);
        ASSERT_TRUE(TickUntil([this] { return Tutorial()->CurrentStep() != nullptr && Tutorial()->IsTutorialActive(); }, 120));
    }
    TRMGameWidget* Game() { return Installer()->GetGameObject().GetComponentInChildren<TRMGameWidget>(true); }
    TRMTutorialWidget* Tutorial() { return SceneService<TRMTutorialWidget>(); }
    TRMGameTimerWidget* Timer() { return dynamic_cast<TRMGameTimerWidget*>(Game()->GameTimerWidget()); }
    TRMHintWidget* Hints() { return dynamic_cast<TRMHintWidget*>(Game()->HintWidget()); }
    bool InputLocked() { return Game()->TouchWidget()->TutorialLockEnabled(); }
    bool HighlightCameraOn() {
        engine::Camera* camera = SceneService<TRMCameraManager>()->HighlightCamera();
        return camera && camera->GetGameObject().ActiveSelf();
    }
    TRMModelContainer* Level() { return SceneService<TRMModelContainer>(); }
    // A release over the first field item of the kind, as the touch widget reports it.
    void Release(int kind) {
        // Items already taken are passed over by IsOnField, so repeated calls take one item of the
        // kind after another. FinishStep follows each collect, yet the step goes on while its
        // objective is open, as the first test shows with two of three items.
        for (TRMGameFieldItemWidget* item : Items()->GameItems())
            if (static_cast<int>(item->ItemType()) == kind && Level()->IsOnField(item->ItemModel().get())) {
                Game()->TryCollectItem(*item);
                SceneService<ITRMTouchTutorial>()->FinishStep();
                return;
            }
        ADD_FAILURE() << "no item of kind " << kind;
    }
    // Calls the overlay's click handler directly, without going through the input system. The
    // position matters where a test expects the item under the tap to be taken; elsewhere the
    // default origin will do.
    void TapOverlay(engine::Vector2 at = {}) {
        TutorialOverlaySimple* overlay = Tutorial()->View()->OverlayBubble();
        ASSERT_NE(overlay, nullptr);
        engine::PointerEventData tap;
        tap.position = at;
        overlay->OnPointerClick(tap);
    }
    // Where the window shows the item, as a tap on it lands.
    engine::Vector2 ScreenPointOf(TRMGameFieldItemWidget& item) {
        return Installer()->_cameraDynamic.Get()->WorldToScreenPoint(item.GetGameObject().Find("TapPoint")->GetTransform().Position());
    }
    TRMGameFieldItemWidget* FirstOnFieldOfKind(int kind) {
        for (TRMGameFieldItemWidget* item : Items()->GameItems())
            if (static_cast<int>(item->ItemType()) == kind && Level()->IsOnField(item->ItemModel().get())) return item;
        return nullptr;
    }
    // Seconds of the device clock, a frame each.
    void Seconds(int count) {
        // The clock moves before the frame is ticked, so that the frame sees the new second.
        for (int i = 0; i < count; ++i) {
            clock->Advance(std::chrono::seconds(1));
            Tick();
        }
    }
    int RaisedOrder() { return Tutorial()->View()->Canvas()->SortingOrder() + 1; }
};

TEST_F(TRMTutorialBootTest, LevelOneHighlightsItsKindUntilTheObjectiveIsDoneThenShowsTheObjectivesUntilTapped) {
    Play(TutorialLevel(R"([{"item_type": 0, "count": 3}, {"item_type": 4, "count": 3}])",
                       "[" + Step(0, 1, 1, 0, 1) + ", " + Step(0, 1, 2, 1, 2) + "]", 0));
    TRMTutorialWidget& tutorial = *Tutorial();
    EXPECT_EQ(tutorial.CurrentStepIndex(), 0);
    // Held as Refs because three of the six items are destroyed by the merge later on; a Ref then
    // gives null, where a raw pointer would dangle.
    std::vector<engine::Ref<TRMGameFieldItemWidget>> highlighted;
    for (TRMGameFieldItemWidget* item : tutorial.HighlightedItems()) highlighted.emplace_back(item);
    ASSERT_EQ(highlighted.size(), 6u);
    for (TRMGameFieldItemWidget* item : Items()->GameItems())
        EXPECT_EQ(item->GameObjectLayer(), item->ItemType() == TRMGameItemType::Item1 ? GameObjectLayers::GameHighlighted
                                                                                       : GameObjectLayers::Default);
    EXPECT_TRUE(HighlightCameraOn());
    // The game's canvas is drawn through the tutorial's camera, under the tutorial's overlay.
    const engine::Canvas& gameCanvas = *SceneService<TRMCameraManager>()->GameCanvas();
    EXPECT_EQ(gameCanvas.GetRenderMode(), engine::CanvasRenderMode::ScreenSpaceCamera);
    ASSERT_NE(gameCanvas.DrawingCamera(), nullptr);
    EXPECT_EQ(gameCanvas.DrawingCamera(), Tutorial()->GetGameObject().GetComponent<engine::Canvas>()->WorldCamera());
    EXPECT_TRUE(Hints()->IsPausedBy(TRMHintPauseReason::Tutorial));
    EXPECT_FALSE(InputLocked()) << "the player collects the highlighted items";
    ITRMTouchTutorial& touch = *SceneService<ITRMTouchTutorial>();
    EXPECT_TRUE(touch.IsClickAllowed({0, 0, 0}));
    EXPECT_FALSE(touch.IsClickAllowed({1, 0, 0})) << "only the step's kind can be selected";

    Release(0);
    Release(0);
    // Two of the three items are taken. Sixty frames is well beyond the 22 the step takes to end
    // after its objective, so staying at index 0 shows that the step waits for the goal and not
    // for time.
    Tick(60);
    EXPECT_EQ(tutorial.CurrentStepIndex(), 0) << "the objective is not done yet";
    Release(0);
    ASSERT_EQ(Level()->FirstObjectiveOf(TRMGameItemType::Item1), nullptr);
    int frames = 0;
    // Counts the frames from the third collect to the change of step. The cap of 60 ends the loop
    // if the step never changes, and the upper bound below then reports it; 21 to 23 allows one
    // frame either way.
    while (tutorial.CurrentStepIndex() == 0 && frames < 60) {
        Tick();
        ++frames;
    }
    EXPECT_GE(frames, 21);
    EXPECT_LE(frames, 23) << "the step ends 22 frames after the objective";
    for (const auto& item : highlighted)
        if (item.Get()) {
            EXPECT_EQ(item->GameObjectLayer(), GameObjectLayers::Default);
        }
    Tick(120);
    EXPECT_EQ(std::ranges::count_if(highlighted, [](const auto& item) { return item.Get() != nullptr; }), 3)
        << "the merged three are gone, the other three are left";

    // The objectives over the overlay, input locked, the game still held.
    EXPECT_TRUE(InputLocked());
    EXPECT_TRUE(Hints()->IsPausedBy(TRMHintPauseReason::Tutorial));
    // Kind 4 is still an open objective, yet it is refused: the second step waits for a tap on the
    // overlay, not for items.
    EXPECT_FALSE(touch.IsClickAllowed({4, 0, 0}));
    TapOverlay();
    EXPECT_EQ(tutorial.CurrentStep(), nullptr);
    EXPECT_FALSE(InputLocked());
    EXPECT_FALSE(Hints()->IsPaused());
    EXPECT_FALSE(HighlightCameraOn());
}

TEST_F(TRMTutorialBootTest, LevelTwoHoldsTheTimerWithTheCountdownAboveTheOverlayUntilTapped) {
    Play(TutorialLevel(R"([{"item_type": 0, "count": 3}])", "[" + Step(0, 2, 1, 1, 1) + "]", 60));
    EXPECT_EQ(Timer()->State(), GameTimerState::Paused);
    EXPECT_TRUE(InputLocked());
    EXPECT_TRUE(Hints()->IsPausedBy(TRMHintPauseReason::Tutorial));
    GameMenuScreenPresenter* presenter = SceneService<GameMenuScreenPresenter>();
    ASSERT_NE(presenter, nullptr);
    CtcTimerWidget* hud = presenter->TimerWidget();
    ASSERT_NE(hud, nullptr);
    engine::Canvas* countdown = hud->GetGameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->OverrideSorting());
    EXPECT_EQ(countdown->SortingOrder(), RaisedOrder()) << "the countdown is drawn above the tutorial";
    // The time is read while the step holds the timer, then three seconds pass on the device
    // clock. An unchanged value here and exactly left − 3 at the end show that the held seconds
    // are not charged after the tap.
    const int left = Level()->RemainingTimeInSeconds();
    Seconds(3);
    EXPECT_EQ(Level()->RemainingTimeInSeconds(), left) << "no time passes during the step";

    TapOverlay();
    EXPECT_EQ(Tutorial()->CurrentStep(), nullptr);
    EXPECT_EQ(Timer()->State(), GameTimerState::Running);
    EXPECT_FALSE(InputLocked());
    EXPECT_FALSE(Hints()->IsPaused());
    EXPECT_FALSE(countdown->OverrideSorting());
    Seconds(3);
    EXPECT_EQ(Level()->RemainingTimeInSeconds(), left - 3);
}

// The tap that sends level 2's bubble away lands on the heap too: the item under it is taken.
TEST_F(TRMTutorialBootTest, TheTapThatEndsTheOverlayStepTakesTheItemUnderIt) {
    Play(TutorialLevel(R"([{"item_type": 0, "count": 3}])", "[" + Step(0, 2, 1, 1, 1) + "]", 60));
    Tick(30);
    TRMGameFieldItemWidget* aimed = FirstOnFieldOfKind(0);
    ASSERT_NE(aimed, nullptr);
    // The point is projected from the aimed item, but another item may lie in front of it there.
    // ItemUnder tells which one the tap would hit, and the test follows that one.
    const engine::Vector2 at = ScreenPointOf(*aimed);
    ITRMFieldItem* under = Game()->TouchWidget()->ItemUnder(at);
    ASSERT_NE(under, nullptr) << "the tap lands on an item";
    // The model is kept by shared pointer, so it can still be asked about after the tap, whatever
    // becomes of the item's widget.
    const std::shared_ptr<GameItemModel> taken = under->ItemModel();
    ASSERT_TRUE(Level()->IsOnField(taken.get()));
    TapOverlay(at);
    EXPECT_EQ(Tutorial()->CurrentStep(), nullptr);
    EXPECT_FALSE(Level()->IsOnField(taken.get())) << "the same tap took the item";
}

// While level 1 highlights its kind, a finger on another kind makes the highlighted items nod;
// once that kind's goal is done the other kinds can be taken at once.
TEST_F(TRMTutorialBootTest, ARefusedKindNodsTheHighlightedItemsAndTheRestIsFreeOnceTheGoalIsDone) {
    Play(TutorialLevel(R"([{"item_type": 0, "count": 3}, {"item_type": 4, "count": 3}])",
                       "[" + Step(0, 1, 1, 0, 1) + ", " + Step(0, 1, 2, 1, 2) + "]", 0));
    TRMTutorialWidget& tutorial = *Tutorial();
    ASSERT_FALSE(tutorial.HighlightedItems().empty());
    TRMGameFieldItemWidget& highlighted = *tutorial.HighlightedItems().front();
    // The scale at rest, measured before the refusal. The nod has to exceed it by more than 5
    // percent after 6 frames and be back to it 30 frames later.
    const float normal = highlighted.GetTransform().LocalScale().x;
    TRMGameFieldItemWidget* other = FirstOnFieldOfKind(1);
    ASSERT_NE(other, nullptr);
    Game()->TouchWidget()->SelectedItem(*other);
    EXPECT_FALSE(other->IsSelectionActive()) << "not this kind";
    Tick(6);
    EXPECT_GT(highlighted.GetTransform().LocalScale().x, normal * 1.05f) << "the highlighted kind nods";
    Tick(30);
    EXPECT_FLOAT_EQ(highlighted.GetTransform().LocalScale().x, normal) << "and settles";

    ITRMTouchTutorial& touch = *SceneService<ITRMTouchTutorial>();
    // No frame is ticked between the third release and the last checks. The kind filter must open
    // with the collect that completes the goal, while the step index stays 0 until its delay has
    // run.
    Release(0);
    Release(0);
    EXPECT_FALSE(touch.IsClickAllowed({1, 0, 0}));
    Release(0);
    ASSERT_EQ(tutorial.CurrentStepIndex(), 0) << "the step still waits for the last items";
    EXPECT_TRUE(touch.IsClickAllowed({1, 0, 0})) << "the goal is done: the heap is the player's";
}

// A step naming no item kind highlights and holds nothing, and a blocking one lets no item be
// taken. The bubble sits above the field when floating, at the objectives for id 2 and at the
// timer otherwise; there is no hand.
TEST_F(TRMTutorialBootTest, AnUndefinedKindHighlightsNothingAndTheBubbleGoesWhereItsTargetSays) {
    // 400 names no item kind, so there is nothing to highlight and the hints keep running. The
    // step is still blocking, so kind 0 is refused although it is the objective.
    Play(TutorialLevel(R"([{"item_type": 0, "count": 3}])", "[" + Step(400, 1, 1, 0, 1) + "]", 0));
    EXPECT_TRUE(Tutorial()->HighlightedItems().empty());
    for (TRMGameFieldItemWidget* item : Items()->GameItems()) EXPECT_EQ(item->GameObjectLayer(), GameObjectLayers::Default);
    EXPECT_FALSE(Hints()->IsPaused());
    EXPECT_FALSE(SceneService<ITRMTouchTutorial>()->IsClickAllowed({0, 0, 0}));

    auto* bubbles = dynamic_cast<TRMGameTutorialWidget*>(Game()->GameTutorialWidget());
    ASSERT_NE(bubbles, nullptr);
    const engine::Vector3 field = Game()->GameFieldWidget()->GetTransform().Position();
    struct Case {
        BubbleTarget target;
        int id;
        engine::Vector3 position;
    };
    // Float goes by the field's position, 7 units up, even with id 2. For Top and Bottom the id
    // decides: 2 gives y −320, while 1 and 0 give −428.
    const Case cases[] = {
        {BubbleTarget::Float, 2, field + engine::Vector3{0, 7, 0}},
        {BubbleTarget::Top, 2, {0, -320, 0}},
        {BubbleTarget::Bottom, 2, {0, -320, 0}},
        {BubbleTarget::Top, 1, {0, -428, 0}},
        {BubbleTarget::Bottom, 0, {0, -428, 0}},
    };
    for (const Case& c : cases) {
        TutorialBubbleParams params;
        EXPECT_TRUE(bubbles->TryGetBubblePosition({c.target, c.id}, params));
        EXPECT_TRUE(params.EnableOverlay);
        EXPECT_EQ(params.Position.x, c.position.x);
        EXPECT_EQ(params.Position.y, c.position.y);
        EXPECT_EQ(params.Position.z, c.position.z);
    }
    TutorialHandParams hand;
    EXPECT_FALSE(bubbles->TryGetHandPosition({0, 1, 1}, hand));
}

// A shipped level's file as the fixture's only level.
std::string TRMShippedTutorialLevel(const std::string& uuid) {
    const std::filesystem::path file =
        std::filesystem::path(PARLOR_ASSETS_DIR) / "StreamingAssets/Configs/TripleMatch" / ("TripleMatch_" + uuid + ".json");
    nlohmann::json level = nlohmann::json::parse(std::ifstream(file));
    // The level is booted under the fixture's own uuid, so the shipped one is overwritten; the
    // other values stay as shipped. A file that cannot be read makes parse throw above.
    level["uuid"] = test::TRMFieldBootTest::LevelUuid;
    return level.dump();
}

engine::Rect TRMTutorialScreenRect(const engine::GameObject& object) { return parlor::test::ScreenRectOf(&object); }

// The comparisons are strict, so rectangles that merely share an edge do not meet: with a from x 0
// to 10 and b starting at 10, 10 < 10 is false.
bool TRMTutorialRectsMeet(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct TRMShippedTutorialCase {
    const char* name;
    const char* uuid;
    bool timed;
};

// Joins the boot fixture with WithParamInterface rather than TestWithParam, which would bring in
// testing::Test a second time.
class TRMShippedTutorialLayoutTest : public TRMTutorialBootTest, public ::testing::WithParamInterface<TRMShippedTutorialCase> {};

// The first step of each shipped tutorial level keeps its bubble off the HUD's goals bar and
// countdown, and its tap-to-continue line, when it has one, off the bubble, the tray's booster
// row and the screen's edges.
TEST_P(TRMShippedTutorialLayoutTest, TheBubbleAndTheTapLineStayClearOfTheHud) {
    const TRMShippedTutorialCase& c = GetParam();
    Play(TRMShippedTutorialLevel(c.uuid));
    Tick(30);
    TutorialView& view = *Tutorial()->View();
    ASSERT_NE(view.Bubble(), nullptr);
    ASSERT_TRUE(view.Bubble()->ActiveInHierarchy());
    const engine::Rect bubble = TRMTutorialScreenRect(*view.Bubble());
    ASSERT_GT(bubble.width, 0);
    GameMenuScreenPresenter& hud = *SceneService<GameMenuScreenPresenter>();
    // Gathers what the bubble must avoid: the visible goal cells and, on a timed level, the
    // countdown. The check for an empty list keeps the loop from passing without comparing
    // anything.
    std::vector<engine::Rect> top;
    for (const auto& cell : hud.LevelObjectivesWidget()->Items())
        if (cell.Get() && cell->GetGameObject().ActiveInHierarchy()) top.push_back(TRMTutorialScreenRect(cell->GetGameObject()));
    ASSERT_FALSE(top.empty()) << "the goals bar has its cells";
    CtcTimerWidget* timer = hud.TimerWidget();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetGameObject().ActiveInHierarchy(), c.timed);
    if (c.timed) top.push_back(TRMTutorialScreenRect(timer->GetGameObject()));
    for (const engine::Rect& part : top) EXPECT_FALSE(TRMTutorialRectsMeet(bubble, part)) << part.y << " " << bubble.y;

    engine::GameObject* tap = view.TapToContinueText();
    ASSERT_NE(tap, nullptr);
    if (!tap->ActiveInHierarchy()) return;
    const engine::Rect line = TRMTutorialScreenRect(*tap);
    EXPECT_FALSE(TRMTutorialRectsMeet(line, bubble));
    const std::vector<BoosterButtonWidget*> boosters = hud.Canvas()->GetGameObject().GetComponentsInChildren<BoosterButtonWidget>();
    ASSERT_FALSE(boosters.empty());
    for (BoosterButtonWidget* booster : boosters)
        EXPECT_FALSE(TRMTutorialRectsMeet(line, TRMTutorialScreenRect(booster->GetGameObject()))) << line.y;
    const engine::Rect screen = TRMTutorialScreenRect(view.GetGameObject());
    // With two opposite corners inside the screen, the whole rectangle of the line is inside.
    EXPECT_TRUE(screen.Contains(line.Min()) && screen.Contains(line.Max()));
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, TRMShippedTutorialLayoutTest,
                         ::testing::Values(TRMShippedTutorialCase{"LevelOneHighlightedItems", "c1070000-0000-4000-8000-000000000001", false},
                                           TRMShippedTutorialCase{"LevelTwoClock", "c1070000-0000-4000-8000-000000000002", true}),
                         [](const ::testing::TestParamInfo<TRMShippedTutorialCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parlor::triplematch
