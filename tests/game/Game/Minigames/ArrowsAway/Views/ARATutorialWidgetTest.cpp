/*
 * Plays tutorial steps on a booted board and checks what ends a step, when camera gestures come
 * back and where the hand and bubble stand. ShowWithSteps puts the steps into the level, waits for
 * the opening to finish, then sets the tutorial up again with an anchor the test can question
 * directly. Taps go through the lines widget and pinches through the injected input, so the step
 * index moves only by way of the widgets' own reactions. Those reactions take frames, which is why
 * the helpers tick after their events.
 */
#include "Game/Minigames/ArrowsAway/Tutorial/ARATutorialWidget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ARABoardFixture.h"
#include "Game/Minigames/ArrowsAway/Tutorial/ARAGameTutorialWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARAUserTouchWidget.h"
#include "engine/input/EventSystem.h"
#include "engine/world/Camera.h"

namespace parlor::arrowsaway {
namespace {

// The hand target's x is an arrow id and its y a row: {3, 0, 0} points at arrow 3, the wall,
// because row 0 means the arrow itself.
TutorialStep ARATutorialTestStep(DynamicTutorialType type, bool fadeOut = false) {
    TutorialStep step;
    step.dynamicType = type;
    step.isFadeOut = fadeOut;
    step.isBlocking = true;
    step.enableHand = true;
    step.handTarget = {3, 0, 0};
    return step;
}

// The wall level (three arrows blocked by a fourth) with the case's steps, on the booted board,
// its tutorial anchored to a placement widget of the test's.
class ARATutorialWidgetTest : public test::ARABoardTest {
protected:
    // Returns false when the level does not show, input stays blocked or no step starts, so
    // callers assert on it before they use anchor or Tutorial().
    bool ShowWithSteps(std::vector<TutorialStep> steps) {
        auto level = test::WallLevel();
        // The steps must be in the level before Show, which is handed the level as it stands.
        level->SetTutorialSteps(std::move(steps));
        if (!Show(level)) return false;
        // Input is blocked during the opening, and a tap or pinch made then would be lost.
        if (!TickUntil([this] { return Touch() && !Touch()->IsInputBlocked(); })) return false;
        Tick();
        anchor = Lines()->GetGameObject().Parent()->CreateChild("TestAnchor")->AddComponent<ARAGameTutorialWidget>();
        anchor->InitAbstract(Context());
        anchor->Setup(Lines()->GetGameObject().Parent(), Lines());
        // Setup swaps in the test's anchor, and DoTutorialStep then starts the steps with it. The
        // other order would start the first step on the old anchor.
        Tutorial()->Setup(Level().get(), anchor);
        Tutorial()->DoTutorialStep();
        return Tutorial()->IsTutorialActive();
    }
    ARATutorialWidget* Tutorial() { return InScene<ARATutorialWidget>(); }
    ARAUserTouchWidget* Touch() { return InScene<ARAUserTouchWidget>(); }
    // A player's tap on the line, through the lines widget as the touch input hands it over.
    void TapLine(std::int32_t id) {
        // A failed assertion here leaves only this helper, and the calling test runs on with the
        // failure recorded.
        ASSERT_TRUE(Lines()->TrySelectLine(Line(id).GetGameObject().GetTransform().Position(), {}));
        Tick();
        Lines()->ResetSelectedLine(true);
        Tick();
    }
    // Steps change some frames after the event that ends them, so the index is waited for, up to a
    // limit of 120.
    bool StepBecomes(int index) {
        return TickUntil([&] { return Tutorial()->CurrentStepIndex() == index; }, 120);
    }
    // Spreads two fingers from 200 to 400 pixels apart. Down, move and up each get a frame of
    // their own, so the input sees a gesture with a start, a change and an end.
    void Pinch() {
        if (!engine::EventSystem::Current()) engine->Scenes().ActiveScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Input& input = engine::EventSystem::Current()->GetInput();
        input.InjectPointerDown(0, {400, 900});
        input.InjectPointerDown(1, {600, 900});
        Tick();
        input.InjectPointerMove(0, {300, 900});
        input.InjectPointerMove(1, {700, 900});
        Tick();
        input.InjectPointerUp(0, {300, 900});
        input.InjectPointerUp(1, {700, 900});
        Tick();
    }

    ARAGameTutorialWidget* anchor = nullptr;
};

TEST_F(ARATutorialWidgetTest, OrdinaryStepsEndAtALaunchAndEveryArrowMayBeTapped) {
    using T = DynamicTutorialType;
    ASSERT_TRUE(ShowWithSteps({ARATutorialTestStep(T::None), ARATutorialTestStep(T::None)}));
    EXPECT_EQ(std::string(ARATutorialWidget::Namespace), "ArrowsAway");
    for (std::int32_t id = 0; id < 4; ++id) EXPECT_TRUE(Tutorial()->IsClickAllowed({id, 0, 0})) << "arrow " << id;
    EXPECT_FALSE(Touch()->GesturesEnabled()) << "a first step with a hand locks the camera";
    // Arrow 0 is blocked by the wall, so its tap launches nothing, while arrow 3 is free to go.
    TapLine(0);
    Tick(30);
    EXPECT_EQ(Tutorial()->CurrentStepIndex(), 0) << "a blocked tap does not end the step";
    TapLine(3);
    EXPECT_TRUE(StepBecomes(1)) << "the launch does";
}

// One way through a pinch step: how it is ended, then the gesture lock and the tap count expected
// once step 1 is current.
struct ARAPinchStepCase {
    const char* name;
    bool fadeOut;
    bool byPinch;
    bool gesturesAfter;
    // 0 where the step's own end cleared the count, 2 where a fading step left both taps in it.
    int countAfter;
};

// One level a case: a scene plays a single level.
class ARAPinchStepTest : public ARATutorialWidgetTest, public ::testing::WithParamInterface<ARAPinchStepCase> {};

TEST_P(ARAPinchStepTest, APinchStepEndsAtAPinchOrTheSecondTapAndOnlyItsOwnEndTurnsGesturesOn) {
    using T = DynamicTutorialType;
    const ARAPinchStepCase& c = GetParam();
    ASSERT_TRUE(ShowWithSteps({ARATutorialTestStep(T::ARAPinch, c.fadeOut), ARATutorialTestStep(T::None)}));
    // Taken before the pinch, since the pinch must end the step without zooming the camera.
    const float size = Camera()->VerticalCameraSize();
    if (c.byPinch) {
        Pinch();
        EXPECT_FLOAT_EQ(Camera()->VerticalCameraSize(), size) << "locked gestures leave the camera";
    } else {
        // Arrows 0 and 1 are both blocked by the wall, so the step counts taps here and not
        // launches. The few frames between them give a wrong early end time to show.
        TapLine(0);
        Tick(5);
        EXPECT_EQ(Tutorial()->CurrentStepIndex(), 0) << "one tap is not enough";
        TapLine(1);
    }
    EXPECT_TRUE(StepBecomes(1));
    EXPECT_EQ(Touch()->GesturesEnabled(), c.gesturesAfter);
    EXPECT_EQ(Tutorial()->ArrowLaunchesDuringPinchStep(), c.countAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ARAPinchStepTest,
                         ::testing::Values(ARAPinchStepCase{"TwoTapsBlockedOnesCounting", false, false, true, 0},
                                           ARAPinchStepCase{"APinchThoughTheCameraStays", false, true, true, 0},
                                           ARAPinchStepCase{"MarkedToFadeOutWithoutGesturesTheCountKept", true, false, false, 2}),
                         [](const ::testing::TestParamInfo<ARAPinchStepCase>& info) { return std::string(info.param.name); });

TEST_F(ARATutorialWidgetTest, TheHandStandsOverTheArrowOrTheBoardAndTheBubbleBelowTheBoard) {
    ASSERT_TRUE(ShowWithSteps({ARATutorialTestStep(DynamicTutorialType::None)}));
    const engine::Vector3 board = Lines()->GetGameObject().Parent()->GetTransform().Position();
    TutorialHandParams hand;
    // The wall, three cells long: its head plus one cell up.
    ASSERT_TRUE(anchor->TryGetHandPosition({3, 0, 0}, hand));
    // The head is read while the arrow still stands, because the last part of the test launches
    // it.
    const engine::Vector3 head = Line(3).GetGameObject().GetTransform().Position();
    EXPECT_FLOAT_EQ(hand.Position.x, head.x);
    EXPECT_FLOAT_EQ(hand.Position.y, head.y + 1);
    EXPECT_FALSE(hand.EnableOverlay);
    // Row 1 switches the target from the arrow to the board. Three rows centred on the board reach
    // 3 / 2 = 1.5 above its middle, which cuts the rise of five cells short.
    ASSERT_TRUE(anchor->TryGetHandPosition({3, 1, 0}, hand));
    // Three rows: five cells up would leave the grid, so its top edge.
    EXPECT_FLOAT_EQ(hand.Position.y, board.y + 1.5f) << "a target row of 1 or more means the board, at most its top edge";
    TutorialBubbleParams bubble;
    ASSERT_TRUE(anchor->TryGetBubblePosition({}, bubble));
    EXPECT_FLOAT_EQ(bubble.Position.y, board.y - 10);
    EXPECT_FALSE(bubble.EnableOverlay);
    TapLine(3);
    // Gives the launched wall time to leave the board before its place is asked for again.
    Tick(60);
    EXPECT_FALSE(anchor->TryGetHandPosition({3, 0, 0}, hand)) << "an arrow already gone has no place";
}

}  // namespace
}  // namespace parlor::arrowsaway
