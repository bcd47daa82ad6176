/*
 * Drives the board's touch handling with injected fingers and checks which gestures click a line,
 * ripple, pan or zoom, where the camera stops, and when touches are ignored. ShowRows opens a
 * level of free arrows, waits until input is on and records the id of every clicked line in
 * clicked_. Events are injected first and a tick then lets the widget read them, so the events
 * between two ticks belong to one frame. Distances are given in screen diagonals, and camera
 * checks mostly read the widget's target values, which are ahead of the eased camera.
 */
#include "Game/Minigames/ArrowsAway/Views/ARAUserTouchWidget.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ARABoardFixture.h"
#include "Game/Minigames/ArrowsAway/Views/ARAUserTouchIndicatorWidget.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace parlor::arrowsaway {
namespace {

using test::MakeLevel;

// Rows of free two-cell arrows pointing right, one a case, so that a click launches a line no
// later case needs.
std::shared_ptr<ARALevelData> ARAUserTouchRowsLevel() {
    // Cells are numbered row by row in three columns, and an arrow lists its head first. Row 2
    // gives {7, 6}: head in the middle column, tail in the left one, and the right cell free for
    // the launch.
    auto level = MakeLevel(3, 12, {});
    for (int y = 0; y < 12; ++y) level->Arrows.push_back(ArrowData({1 + y * 3, y * 3}));
    return level;
}

class ARAUserTouchWidgetTest : public test::ARABoardTest {
protected:
    // Returns false when the level does not show or input stays blocked. The clicks are connected
    // last, once the line widgets exist.
    bool ShowRows() {
        if (!Show(ARAUserTouchRowsLevel())) return false;
        // The booted test game has no window, so no event system of its own.
        if (!engine::EventSystem::Current()) engine->Scenes().ActiveScene().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        // The opening's end switches input on.
        if (!TickUntil([this] { return Touch() && !Touch()->IsInputBlocked(); })) return false;
        Tick();  // a frame with no finger down after the block, which input waits for
        for (ARALineWidget* line : Lines()->LineWidgets())
            clicks.Add(line->OnClicked().Connect([this](ARALineWidget* clicked, engine::Vector2) { clicked_.push_back(clicked->Arrow()->Id); }));
        return true;
    }
    ARAUserTouchWidget* Touch() { return InScene<ARAUserTouchWidget>(); }
    ARAUserTouchIndicatorWidget* Ripple() { return InScene<ARAUserTouchIndicatorWidget>(); }
    // The engine's camera, for turning world points into screen points. The fixture's Camera() is
    // a different object, which holds the zoom sizes and the view config.
    engine::Camera& GameCamera() { return *Manager()->Camera(); }
    engine::Input& Input() { return engine::EventSystem::Current()->GetInput(); }
    // Where the arrow's head is on screen.
    engine::Vector2 HeadOnScreen(std::int32_t id) { return GameCamera().WorldToScreenPoint(Line(id).Head()->GetGameObject().GetTransform().Position()); }
    // The screen's diagonal in pixels. With offsets as shares of it, a drift of 0.015 stays a tap
    // and a drag of 0.05 becomes a pan at whatever size the screen has.
    float Diagonal() {
        const engine::Vector2 s = GameCamera().ScreenSize();
        return std::sqrt(s.x * s.x + s.y * s.y);
    }

    engine::ConnectionSet clicks;
    std::vector<std::int32_t> clicked_;
};

// One frame of fingers: each event, then a frame.
struct ARATouchStep {
    enum Kind { Down, Move, Up } kind;
    int pointer;
    engine::Vector2 offset;  // from the case's start point, in screen diagonals
};

TEST_F(ARAUserTouchWidgetTest, InjectedGesturesTapPanOrPinchAsTheFingersMove) {
    ASSERT_TRUE(ShowRows());
    using S = ARATouchStep;
    // The outer vector is a list of frames and the inner one holds the events injected before that
    // frame's tick. Two Downs in one inner vector are therefore two fingers landing together,
    // while in two vectors the second lands a frame later.
    struct Case {
        const char* name;
        std::vector<std::vector<S>> frames;
        bool clicks;
        bool ripples;
        // These compare the camera's target before and after the whole case, so a movement that is
        // undone on the way counts as none.
        bool pans = false;
        bool zoomsIn = false;
        bool onNothing = false;
    };
    // The eight cases use rows 0 to 7 of the twelve. A new case needs a row of its own, so the
    // level has space for four more.
    const Case cases[] = {
        {"a still tap", {{{S::Down, 0, {}}}, {{S::Up, 0, {}}}}, true, true},
        {"a tap that drifts under the threshold", {{{S::Down, 0, {}}}, {{S::Move, 0, {0.015f, 0}}}, {{S::Up, 0, {0.015f, 0}}}}, true, true},
        {"a drag past the threshold pans",
         {{{S::Down, 0, {}}}, {{S::Move, 0, {0.05f, 0}}}, {{S::Move, 0, {0.1f, 0}}}, {{S::Up, 0, {0.1f, 0}}}},
         false,
         false,
         true},
        {"a pan back onto the line picks nothing (and ends where it began)",
         {{{S::Down, 0, {}}}, {{S::Move, 0, {0, 0.05f}}}, {{S::Move, 0, {}}}, {{S::Up, 0, {}}}},
         false,
         false},
        {"a second finger cancels the press",
         {{{S::Down, 0, {}}}, {{S::Down, 1, {0.3f, 0.3f}}}, {{S::Up, 1, {0.3f, 0.3f}}, {S::Up, 0, {}}}},
         false,
         false},
        {"lifting one of two picks nothing",
         {{{S::Down, 0, {}}, {S::Down, 1, {0.3f, 0.3f}}}, {{S::Up, 1, {0.3f, 0.3f}}}, {{S::Up, 0, {}}}},
         false,
         false},
        {"fingers apart zoom in",
         {{{S::Down, 0, {}}, {S::Down, 1, {0.1f, 0}}}, {{S::Move, 0, {-0.05f, 0}}, {S::Move, 1, {0.15f, 0}}}, {{S::Up, 0, {-0.05f, 0}}, {S::Up, 1, {0.15f, 0}}}},
         false,
         false,
         false,
         true},
        {"a tap on nothing still ripples", {{{S::Down, 0, {}}}, {{S::Up, 0, {}}}}, false, true, false, false, true},
    };
    std::int32_t row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arrows were added row by row, so the row's number is also the arrow's id, which the
        // click check below relies on.
        const std::int32_t arrow = row++;
        ARAUserTouchWidget& touch = *Touch();
        // Off the grid's right: the nearest head is two cells away.
        const engine::Vector2 start = c.onNothing ? GameCamera().WorldToScreenPoint(Line(arrow).Head()->GetGameObject().GetTransform().Position() +
                                                                                    engine::Vector3{2.5f, 0, 0})
                                                  : HeadOnScreen(arrow);
        // The target moves as soon as the gesture does, whereas the camera itself eases after it
        // and would still be on its way when compared.
        const engine::Vector3 cameraBefore = touch.TargetCameraPosition();
        const float sizeBefore = touch.TargetCameraSize();
        clicked_.clear();
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            for (const S& step : c.frames[f]) {
                const engine::Vector2 at = start + step.offset * Diagonal();
                if (step.kind == S::Down) Input().InjectPointerDown(step.pointer, at);
                if (step.kind == S::Move) Input().InjectPointerMove(step.pointer, at);
                if (step.kind == S::Up) Input().InjectPointerUp(step.pointer, at);
            }
            Tick();
            // The last frame holds the final release, the one place where a click may come. A
            // click in an earlier frame would mean the widget acted on the press or on the first
            // of two lifted fingers.
            if (f + 1 < c.frames.size()) {
                EXPECT_TRUE(clicked_.empty()) << "no click before the release, frame " << f;
            }
        }
        EXPECT_EQ(!clicked_.empty(), c.clicks);
        if (c.clicks) {
            // Exactly one click and on the right line: a second click or a neighbouring row's
            // arrow would fail here.
            EXPECT_EQ(clicked_, std::vector<std::int32_t>{arrow});
        }
        EXPECT_EQ(Ripple()->IsShowing(), c.ripples);
        const engine::Vector3 cameraAfter = touch.TargetCameraPosition();
        // The comparison is exact, so the pan that returns to its start has to cancel out without
        // any remainder.
        EXPECT_EQ(cameraAfter.x != cameraBefore.x || cameraAfter.y != cameraBefore.y, c.pans);
        // A smaller camera size shows less of the world, so shrinking is zooming in.
        EXPECT_EQ(touch.TargetCameraSize() < sizeBefore, c.zoomsIn);
        // Let the ripple and the camera settle before the next case.
        Tick(30);
    }
}

TEST_F(ARAUserTouchWidgetTest, ZoomAndPanStopAtTheirLimitsAndLockedGesturesLeaveTheCamera) {
    ASSERT_TRUE(ShowRows());
    ARAUserTouchWidget& touch = *Touch();
    const engine::Vector2 centre = GameCamera().ScreenSize() * 0.5f;
    const float d = Diagonal();
    // from and to are finger distances in diagonals. The fingers move evenly and mirror each other
    // about the centre, so their midpoint stays put and the pinch adds no pan. From 0.8 to 0.05 in
    // 40 frames, frame 20 has them 0.425 apart.
    auto pinch = [&](float from, float to, int frames) {
        Input().InjectPointerDown(0, centre - engine::Vector2{from * d / 2, 0});
        Input().InjectPointerDown(1, centre + engine::Vector2{from * d / 2, 0});
        Tick();
        for (int i = 1; i <= frames; ++i) {
            const float span = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
            Input().InjectPointerMove(0, centre - engine::Vector2{span * d / 2, 0});
            Input().InjectPointerMove(1, centre + engine::Vector2{span * d / 2, 0});
            Tick();
        }
        Input().InjectPointerUp(0, centre);
        Input().InjectPointerUp(1, centre);
        Tick();
    };
    const float initial = Camera()->VerticalCameraSizeInitial();
    // A pinch across the whole diagonal changes the size by sensitivity x the initial size.
    ARACameraViewConfig config = Camera()->CameraViewConfig();
    // A high sensitivity reaches the limits in few pinches: closing from 0.8 to 0.05 is 0.75 of
    // the diagonal, or 0.75 x 3 = 2.25 initial sizes.
    config._zoomSensitivity = 3;
    // Setup hands over the changed config along with the level's 3 columns and 12 rows, and
    // Activate follows it before any gesture is made.
    touch.Setup(Camera(), Ripple(), Lines(), nullptr, config, 3, 12, 1, false, Level());
    touch.Activate();
    pinch(0.8f, 0.05f, 40);
    // Two limits apply to zooming out, one from the initial size and one from the size that fits
    // the level, and the larger one counts.
    const float farthest = std::max(initial * config.MaxZoomMultiplier(), Camera()->VerticalCameraSizeForLevel() * config.MaxZoomOutPaddingMultiplier());
    EXPECT_FLOAT_EQ(touch.MaxCameraSize(), farthest);
    // Six more pinches at the limit must not move it: the size has to stay clamped and not creep
    // on.
    for (int i = 0; i < 6; ++i) pinch(0.8f, 0.05f, 40);
    EXPECT_FLOAT_EQ(touch.TargetCameraSize(), farthest) << "zooming out stops at the larger limit";
    EXPECT_FLOAT_EQ(Camera()->VerticalCameraSize(), farthest) << "zoom is set at once";
    for (int i = 0; i < 20; ++i) pinch(0.05f, 0.8f, 40);
    EXPECT_FLOAT_EQ(touch.TargetCameraSize(), initial * config.MinZoomMultiplier()) << "zooming in stops at half the initial size";

    // A long drag down and left: the camera centre stops on the grid's top-right corner.
    Input().InjectPointerDown(0, centre);
    Tick();
    // The finger travels three diagonals each way, far more than the grid needs, so only the limit
    // can stop the camera. The camera moves against the finger: dragging left sends it right,
    // dragging down sends it up.
    for (int i = 1; i <= 30; ++i) {
        Input().InjectPointerMove(0, centre + engine::Vector2{-0.1f * d * static_cast<float>(i), 0.1f * d * static_cast<float>(i)});
        Tick();
    }
    Input().InjectPointerUp(0, centre);
    // The target is at its limit already; these frames are for the camera, which eases towards it.
    Tick(60);
    EXPECT_FLOAT_EQ(touch.TargetCameraPosition().x, 1.5f) << "half of three columns";
    EXPECT_FLOAT_EQ(touch.TargetCameraPosition().y, 6.0f) << "half of twelve rows";
    EXPECT_NEAR(GameCamera().GetGameObject().GetTransform().Position().x, 1.5f, 1e-3f) << "the camera eased there";

    // Locked gestures: a pinch moves nothing.
    touch.SetGesturesEnabled(false);
    // Read after the zooming above, which ended at the closest size, so the zoom-out pinch below
    // would have room to change it if the lock failed.
    const float size = touch.TargetCameraSize();
    pinch(0.8f, 0.05f, 20);
    EXPECT_FLOAT_EQ(touch.TargetCameraSize(), size);
    touch.SetGesturesEnabled(true);

    // Where the limits cross the closer one wins.
    ARACameraViewConfig crossed = config;
    // Both zoom-out factors now lie below the zoom-in factor, so the farthest size allowed is
    // smaller than the closest one.
    crossed._maxZoomMultiplier = 0.1f;
    crossed._maxZoomOutPaddingMultiplier = 0.1f;
    touch.Setup(Camera(), Ripple(), Lines(), nullptr, crossed, 3, 12, 1, false, Level());
    touch.Activate();
    pinch(0.8f, 0.05f, 20);
    EXPECT_FLOAT_EQ(touch.TargetCameraSize(), initial * crossed.MinZoomMultiplier());
}

TEST_F(ARAUserTouchWidgetTest, AnOverLevelOrAPressOnTheHudTakesNoTouches) {
    ASSERT_TRUE(ShowRows());
    ARAUserTouchWidget& touch = *Touch();
    // The HUD's settings button takes the press: no ripple, no line, and its pop-up blocks input.
    engine::GameObject* settings = nullptr;
    // The button is looked for in every loaded scene, since the HUD need not live in the board's
    // scene. Its automation id finds it without relying on object names.
    for (engine::Scene* scene : engine->Scenes().LoadedScenes())
        for (engine::GameObject* sceneRoot : scene->RootObjects())
            for (AutomatedInteractionId* id : sceneRoot->GetComponentsInChildren<AutomatedInteractionId>(false))
                if (id->Id().Id == "GameMenu.Settings") settings = &id->GetGameObject();
    ASSERT_NE(settings, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(&settings->GetTransform());
    ASSERT_NE(rect, nullptr);
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the middle of the button.
    const engine::Vector2 button = (corners[0] + corners[2]) * 0.5f;
    Input().InjectPointerDown(0, button);
    Tick();
    Input().InjectPointerUp(0, button);
    Tick();
    EXPECT_FALSE(Ripple()->IsShowing());
    EXPECT_EQ(Lines()->LineUnderPointer(), nullptr);
    ASSERT_TRUE(TickUntil([&] { return touch.IsInputBlocked(); })) << "the settings pop-up opened";
    // Taken once the pop-up blocks input, so that only the gesture below could move the camera
    // from here.
    const engine::Vector3 camera = GameCamera().GetGameObject().GetTransform().Position();
    const engine::Vector2 head = HeadOnScreen(0);
    Input().InjectPointerDown(0, head);
    Tick();
    // 0.2 of the diagonal is four times the drag that pans in the gesture cases, so an unblocked
    // board would clearly move.
    Input().InjectPointerMove(0, head + engine::Vector2{0.2f * Diagonal(), 0});
    Tick();
    Input().InjectPointerUp(0, head);
    Tick(10);
    EXPECT_TRUE(clicked_.empty());
    EXPECT_FALSE(Ripple()->IsShowing());
    // The target and the camera are both compared, as a target that moved alone would still pull
    // the camera along later.
    EXPECT_EQ(touch.TargetCameraPosition().x, camera.x);
    EXPECT_EQ(GameCamera().GetGameObject().GetTransform().Position().x, camera.x);
}

}  // namespace
}  // namespace parlor::arrowsaway
