/*
 * Drives the tutorial view's overlay, bubble and skeletal hand inside a small scene and reads the
 * results back from a log and from component state. SetUp cuts two holes whose callbacks append to
 * the log, and Tap injects a press and a release through the event system and returns the names
 * logged, in order. A tap logs "overlay" first and then, when it falls in a hole with a callback,
 * that hole's name. Tests add to or replace SetUp's holes, so expected counts and indices start
 * from that state.
 */
#include "Game/Core/Tutorial/TutorialOverlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialHandController.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace parlor {
namespace {

// The game's tutorial view over a 1080 x 1920 window, its overlay shown with a main hole over
// x 0.375..0.625, y 0.1875..0.3125 and one extra hole over x 0.125..0.375, y 0.6875..0.8125.
class TutorialOverlayTest : public test::EngineTest {
protected:
    // The event system and the canvas exist before the view is instantiated under the canvas. The
    // overlay is activated and its click listener connected before the holes are cut, and one tick
    // runs before the first tap.
    void SetUp() override {
        events = engine->Scenes().ActiveScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        canvasObject = engine->Scenes().ActiveScene().CreateObject("Canvas");
        canvasObject->EnsureRectTransform();
        canvasObject->AddComponent<engine::Canvas>()->SetScreenSize({1080, 1920});
        TutorialView::RegisterTemplate(engine->Templates());
        view = engine->Templates().Instantiate(TutorialView::TemplateKey, canvasObject)->GetComponent<TutorialView>();
        overlay = view->Overlay();
        overlay->GetGameObject().SetActive(true);
        clicked = overlay->OverlayClicked().Connect([this] { log.push_back("overlay"); });
        overlay->ConfigureCutout({0.5f, 0.25f}, {0.25f, 0.125f}, [this] { log.push_back("main"); });
        overlay->AddCutout({0.25f, 0.75f}, {0.25f, 0.125f}, [this] { log.push_back("extra"); });
        Tick();
    }
    // A tap at a viewport point (origin bottom left).
    std::vector<std::string> Tap(engine::Vector2 viewport) {
        log.clear();
        // Viewport y runs up while injected pointer positions run down, so y is flipped: (0.5,
        // 0.25) becomes pixel (540, 1440).
        const engine::Vector2 screen{viewport.x * 1080, (1 - viewport.y) * 1920};
        // Press and release go in separate ticks, so the event system sees a down and then an up
        // at the same point.
        events->GetInput().InjectPointerDown(0, screen);
        Tick();
        events->GetInput().InjectPointerUp(0, screen);
        Tick();
        return log;
    }

    engine::EventSystem* events = nullptr;
    engine::GameObject* canvasObject = nullptr;
    TutorialView* view = nullptr;
    TutorialOverlay* overlay = nullptr;
    // A member and not a local of SetUp, so the connection object is still there when the tests
    // tap.
    engine::Connection clicked;
    std::vector<std::string> log;
};

// The expected names are compared as an ordered list, so a case fails on a wrong order as well as
// on a missing or extra callback.
struct TapCase {
    const char* name;
    engine::Vector2 press;
    std::vector<std::string> expected;
};

class TutorialOverlayTapTest : public TutorialOverlayTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TutorialOverlayTapTest, EveryTapRaisesTheOverlayThenTheHoleItFellIn) { EXPECT_EQ(Tap(GetParam().press), GetParam().expected); }

// Hole bounds are half-open: the lower and left edges belong to a hole, the upper and right edges
// do not. The main hole starts at 0.5 - 0.25 / 2 = 0.375, which counts as inside, and ends at
// 0.625, which does not. These fractions are exact in float and fall on whole pixels, 405 and 675.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialOverlayTapTest,
    ::testing::Values(TapCase{"MainHoleCentre", {0.5f, 0.25f}, {"overlay", "main"}},
                      TapCase{"MainHoleLowerLeftEdgeIsInside", {0.375f, 0.1875f}, {"overlay", "main"}},
                      TapCase{"MainHoleRightEdgeIsOutside", {0.625f, 0.25f}, {"overlay"}},
                      TapCase{"MainHoleTopEdgeIsOutside", {0.5f, 0.3125f}, {"overlay"}},
                      TapCase{"ExtraHole", {0.25f, 0.75f}, {"overlay", "extra"}},
                      TapCase{"ExtraHoleRightEdgeIsOutside", {0.375f, 0.75f}, {"overlay"}},
                      TapCase{"Elsewhere", {0.9f, 0.9f}, {"overlay"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialOverlayTest, TheMainHoleWinsOverAnExtraHoleBeneathItAndEmptyCallbacksDoNothing) {
    // The added hole spans x 0.25..0.75 and y 0..0.5, so the tapped point lies in it and in the
    // main hole, yet just one callback may run.
    overlay->AddCutout({0.5f, 0.25f}, {0.5f, 0.5f}, [this] { log.push_back("beneath"); });
    EXPECT_EQ(Tap({0.5f, 0.25f}), (std::vector<std::string>{"overlay", "main"}));
    overlay->AddCutout({0.9f, 0.1f}, {0.1f, 0.1f}, nullptr);
    EXPECT_EQ(Tap({0.9f, 0.1f}), (std::vector<std::string>{"overlay"}));
}

TEST_F(TutorialOverlayTest, ANinthExtraHoleIsNotDrawnButTakesTaps) {
    // SetUp's extra hole counts as the first, so the loop adds the second to the ninth along the
    // row y 0.5. With i = 8 the centre is 0.05 + 0.8 = 0.85 and the label is "hole 9".
    for (int i = 1; i < 9; ++i) {
        const float x = 0.05f + 0.1f * static_cast<float>(i);
        overlay->AddCutout({x, 0.5f}, {0.05f, 0.05f}, [this, i] { log.push_back("hole " + std::to_string(i + 1)); });
    }
    // The count leaves out the main hole: one from SetUp plus eight from the loop.
    EXPECT_EQ(overlay->CutoutCount(), 9u);
    // Only drawing is capped; the tap below still finds the hole that is not drawn.
    EXPECT_EQ(overlay->DrawnCutoutCount(), TutorialOverlay::MaxCutouts);
    EXPECT_EQ(Tap({0.85f, 0.5f}), (std::vector<std::string>{"overlay", "hole 9"}));
}

TEST_F(TutorialOverlayTest, ClearingKeepsTheMainHoleAndConfiguringAgainDropsTheExtraHoles) {
    overlay->ClearCutouts();
    EXPECT_EQ(Tap({0.5f, 0.25f}), (std::vector<std::string>{"overlay", "main"}));
    EXPECT_EQ(Tap({0.25f, 0.75f}), (std::vector<std::string>{"overlay"}));
    // The extra hole is put back first, so the zero count after ConfigureCutout shows that
    // configuring drops it.
    overlay->AddCutout({0.25f, 0.75f}, {0.25f, 0.125f}, [this] { log.push_back("extra"); });
    overlay->ConfigureCutout({0.5f, 0.5f}, {0.1f, 0.1f}, nullptr);
    EXPECT_EQ(overlay->CutoutCount(), 0u);
    EXPECT_EQ(Tap({0.25f, 0.75f}), (std::vector<std::string>{"overlay"}));
}

TEST_F(TutorialOverlayTest, MovingTheMainHoleMovesWhereItIsTapped) {
    overlay->MoveCutoutTo({0.5f, 0.75f}, 0.25f);
    // Five ticks fall inside the 0.25 move and twenty more outlast it, so the first reading lies
    // between the end points and the second is exact.
    Tick(5);
    const engine::Rect midway = overlay->CurrentCutoutRect();
    EXPECT_GT(midway.Center().y, 0.25f);
    EXPECT_LT(midway.Center().y, 0.75f);
    EXPECT_FLOAT_EQ(midway.width, 0.25f) << "the size stays";
    Tick(20);
    EXPECT_EQ(overlay->CurrentCutoutRect().Center(), (engine::Vector2{0.5f, 0.75f}));
    EXPECT_EQ(Tap({0.5f, 0.25f}), (std::vector<std::string>{"overlay"})) << "the old place is dark again";
    EXPECT_EQ(Tap({0.5f, 0.75f}), (std::vector<std::string>{"overlay", "main"}));
}

TEST_F(TutorialOverlayTest, AHoleOverAUiRectangleStartsAtItsLowerLeftCornerAndIsSlightlyLarger) {
    // 216 x 192 pixels whose lower-left corner is at (108, 1728): viewport (0.1, 0.1), 0.2 x 0.1.
    engine::GameObject* button = canvasObject->CreateChild("Button");
    engine::RectTransform* rect = button->EnsureRectTransform();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({108, 192});
    rect->SetSizeDelta({216, 192});
    Tick();
    overlay->AddCutout(*rect, [this] { log.push_back("button"); });
    // Index 1, because index 0 is the extra hole from SetUp.
    const engine::Rect hole = overlay->CutoutRect(1);
    EXPECT_NEAR(hole.x, 0.1f, 1e-4f);
    EXPECT_NEAR(hole.y, 0.1f, 1e-4f);
    EXPECT_NEAR(hole.width, 0.2f * 1.04f, 1e-4f);
    EXPECT_NEAR(hole.height, 0.1f * 1.07f, 1e-4f);
    // The button ends at (0.3, 0.2), while the hole ends at 0.1 + 0.208 = 0.308 and 0.1 + 0.107 =
    // 0.207, so this point lies in the added margin only.
    EXPECT_EQ(Tap({0.305f, 0.205f}), (std::vector<std::string>{"overlay", "button"})) << "the extra lies right and above";
}

TEST_F(TutorialOverlayTest, AUiStepSwallowsTapsOutsideItsElementAndItsOwnTapPressesItAndAdvances) {
    // Two buttons under the overlay; the step cuts a hole over the first and presses it on a tap
    // inside, which ends the step.
    auto makeButton = [&](const char* name, engine::Vector2 position) {
        engine::GameObject* object = canvasObject->CreateChild(name);
        engine::RectTransform* rect = object->EnsureRectTransform();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Anchored y grows upwards from the canvas centre, so Play at (0, -500) has its centre at
        // screen pixel x 540, y 960 + 500 = 1460.
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta({200, 200});
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<engine::Button>();
        object->SetSiblingIndex(0);  // beneath the tutorial view
        return button;
    };
    engine::Button* play = makeButton("Play", {0, -500});
    engine::Button* shop = makeButton("Shop", {300, 500});
    int step = 0;
    engine::Connection playClicks = play->OnClick().Connect([&] { log.push_back("play"); });
    engine::Connection shopClicks = shop->OnClick().Connect([&] { log.push_back("shop"); });
    Tick();
    overlay->ConfigureCutout({0, 0}, {0, 0}, nullptr);  // no main hole this time
    overlay->AddCutout(*play->GetGameObject().GetComponent<engine::RectTransform>(), [&] {
        // The overlay lies above the button and takes the pointer, so the callback has to pass the
        // click on itself.
        play->Click();
        ++step;
    });
    // Play spans x 440..640, y 1360..1560 on screen; Shop x 740..940, y 360..560.
    EXPECT_EQ(Tap({840.0f / 1080, 1 - 460.0f / 1920}), (std::vector<std::string>{"overlay"})) << "the shop stays shut";
    EXPECT_EQ(step, 0);
    EXPECT_EQ(Tap({540.0f / 1080, 1 - 1460.0f / 1920}), (std::vector<std::string>{"overlay", "play"}));
    EXPECT_EQ(step, 1);
}

TEST_F(TutorialOverlayTest, TheViewStartsWithItsMessageModeAndColoursTheFullBubbleText) {
    ASSERT_NE(view->Bubble(), nullptr);
    EXPECT_EQ(view->Bubble(), view->bubble.Get());
    EXPECT_FALSE(view->TapToContinueText()->ActiveSelf());
    EXPECT_FALSE(view->simpleMessage->ActiveSelf());
    view->UpdateBubbleTextColor(true);
    EXPECT_EQ(view->bubbleText->GetColor(), (engine::Color{1, 0, 0, 1}));

    view->useSimpleMessage = true;
    EXPECT_EQ(view->Bubble(), view->simpleMessage.Get());
    EXPECT_EQ(view->BubbleText(), view->simpleMessageText.Get());
    view->UpdateBubbleTextColor(false);
    // The stored colour has channels of 0..255 and the text's colour 0..1, hence the division;
    // alpha is expected to be 1 and is not read from the stored colour.
    const TutorialView::Color32 normal = view->bubbleTextColor;
    EXPECT_EQ(view->bubbleText->GetColor(), (engine::Color{normal.r / 255.0f, normal.g / 255.0f, normal.b / 255.0f, 1}))
        << "the full bubble's text even in simple-message mode";
}

TEST_F(TutorialOverlayTest, TheSkeletalHandAppearsThenLoopsItsTypesAnimationAndSwitchesOffAfterDisappearing) {
    TutorialHandController* hand = view->SkeletalHand();
    // Only Zoom has an entry, so SlideUp has to take the fallback, which is "idle" once "appear"
    // has played.
    hand->handAnimations = {{HandAnimationType::Zoom, "tap", true}};
    hand->ShowHand(HandAnimationType::SlideUp);  // no entry: the fallback
    EXPECT_TRUE(hand->GetGameObject().ActiveSelf());
    engine::AnimationState& state = hand->graphic->GetAnimationState();
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "appear");
    Tick(120);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle");
    EXPECT_EQ(hand->GetAnimationForType(HandAnimationType::Zoom).AnimationName, "tap");

    hand->HideHand();
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "disappear");
    // HideHand starts the animation first; the object is inactive by the end of these ticks.
    Tick(120);
    EXPECT_FALSE(hand->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace parlor
