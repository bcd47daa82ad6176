/*
 * Checks how a ScrollRect moves its content under a drag, past its edges, after release and when
 * positioned from code. ScrollScene builds the hierarchy and injects pointer events into the
 * EventSystem's input; a Tick then runs the frame in which they take effect, and the tests read
 * the content's anchored y. With 1000 of content in a 400 view the scroll range is 600, so
 * anchored y goes from 0 at the top to 600 at the bottom while normalized y goes from 1 to 0.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

// A 400 x 400 viewport at the window centre over a 400 x 1000 content pinned to its top.
struct ScrollScene : test::UiTestScene {
    ScrollScene() {
        events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
        GameObject* view = Box(canvasObject, "Viewport", {0, 0}, {400, 400});
        view->AddComponent<Image>();
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        // Anchors from 0 to 1 across with a width delta of 0 stretch the content to the view's
        // 400. Anchors and pivot at the top make anchored y the distance scrolled.
        content = Rect(view, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000})->EnsureRectTransform();
        scroll->SetContent(content);
    }
    // Presses at the centre, passes the drag threshold, then drags by `dy` window pixels.
    void Drag(float dy, bool release = true) {
        Input& input = events->GetInput();
        input.InjectPointerDown(0, {540, 960});
        // This move starts the drag but does not scroll. The content follows from 940 on, so
        // Drag(-120) ends with the pointer at 820 and moves the content 120, not 140.
        input.InjectPointerMove(0, {540, 940});
        input.InjectPointerMove(0, {540, 940 + dy});
        Tick();
        if (release) {
            input.InjectPointerUp(0, {540, 940 + dy});
            Tick();
        }
    }
    EventSystem* events = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST(ScrollRectTest, DraggingUpScrollsTheContent) {
    ScrollScene s;
    s.scroll->SetInertia(false);
    EXPECT_NEAR(s.scroll->NormalizedPosition().y, 1, 1e-4f);  // at the top
    s.Drag(-120);
    EXPECT_NEAR(s.content->AnchoredPosition().y, 120, 1e-3f);
    EXPECT_NEAR(s.scroll->NormalizedPosition().y, 1 - 120.0f / 600, 1e-4f);
}

TEST(ScrollRectTest, MovementTypeDecidesWhatHappensPastTheEdge) {
    struct Case {
        const char* name;
        ScrollRect::MovementType type;
        float whileDragging;  // anchored y with the pointer still down, dragged 100 down past the top
        float settled;        // a second after release
    };
    // For the elastic case 100 * 0.55 / 400 is 0.1375, and (1 - 1 / 1.1375) * 400 is about 48, so
    // the content shows about half of the pull.
    const Case cases[] = {
        {"clamped", ScrollRect::MovementType::Clamped, 0, 0},
        {"unrestricted", ScrollRect::MovementType::Unrestricted, -100, -100},
        // Rubber band: 100 past the edge of a 400 view shows as (1 - 1 / (100 * 0.55 / 400 + 1)) * 400.
        {"elastic", ScrollRect::MovementType::Elastic, -(1 - 1 / (100 * 0.55f / 400 + 1)) * 400, 0},
    };
    for (const Case& c : cases) {
        ScrollScene s;
        s.scroll->SetInertia(false);
        s.scroll->SetMovementType(c.type);
        s.Drag(100, false);
        EXPECT_NEAR(s.content->AnchoredPosition().y, c.whileDragging, 1e-2f) << c.name;
        // The pointer is already at 940 + 100, so the release adds no movement of its own.
        s.events->GetInput().InjectPointerUp(0, {540, 1040});
        s.Tick(60);
        EXPECT_NEAR(s.content->AnchoredPosition().y, c.settled, 0.05f) << c.name;  // the spring ends sub-pixel
    }
}

TEST(ScrollRectTest, InertiaKeepsItGlidingAfterRelease) {
    ScrollScene s;
    Input& input = s.events->GetInput();
    input.InjectPointerDown(0, {540, 960});
    s.Tick();
    // One move of 20 pixels a frame, unlike Drag, which puts its moves into a single frame.
    for (int i = 1; i <= 5; ++i) {
        input.InjectPointerMove(0, {540, 960 - 20.0f * static_cast<float>(i)});
        s.Tick();
    }
    input.InjectPointerUp(0, {540, 860});
    s.Tick();
    float released = s.content->AnchoredPosition().y;
    EXPECT_GT(s.scroll->Velocity().y, 0);
    s.Tick(10);
    EXPECT_GT(s.content->AnchoredPosition().y, released);
    s.Tick(600);
    EXPECT_EQ(s.scroll->Velocity().y, 0);
    EXPECT_LE(s.content->AnchoredPosition().y, 600 + 1e-2f);  // springs back inside the content
}

TEST(ScrollRectTest, SetNormalizedPositionMovesTheContent) {
    ScrollScene s;
    s.Tick();
    int changes = 0;
    Connection c = s.scroll->ValueChanged().Connect([&](Vector2) { ++changes; });
    s.scroll->SetNormalizedPosition(1, 0);
    EXPECT_NEAR(s.content->AnchoredPosition().y, 600, 1e-3f);
    s.scroll->SetNormalizedPosition(1, 0.5f);
    EXPECT_NEAR(s.content->AnchoredPosition().y, 300, 1e-3f);
    EXPECT_NEAR(s.scroll->NormalizedPosition().y, 0.5f, 1e-4f);
    s.Tick(2);
    // Both positions were set before the next frame, yet the listener hears of one change.
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace engine
