/*
 * Injects pointer and key input into a small UI scene and checks which objects receive which
 * events. Injected input waits in a queue until a Tick, when the event system finds the object
 * under each pointer and sends it enter, down, drag, up and click events. Recorder logs these in
 * order, while ClickCounter counts clicks for tests that ask only who was hit. Canvas positions
 * are measured from the centre with y up, window positions from the top left with y down, so
 * expected hits need converting between the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/UiTestScene.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes "name:event" for every pointer event it gets.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    Recorder(Log& log, std::string name) : _log(log), _name(std::move(name)) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData&) override { Add("beginDrag"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("endDrag"); }

private:
    void Add(const char* event) { _log.push_back(_name + ":" + event); }
    Log& _log;
    std::string _name;
};

// Clicks only: for tests about which object takes the click.
class ClickCounter : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& data) override {
        ++clicks;
        lastPointer = data.pointerId;
    }
    int clicks = 0;
    // Starts at -1, which no test uses as a pointer id, so a stored id shows that a click arrived.
    int lastPointer = -1;
};

// A UI test scene with an event system added, plus helpers for making hittable boxes and tapping
// them.
struct EventScene : test::UiTestScene {
    explicit EventScene(Vector2 window = {1080, 1920}, bool scaler = false) : UiTestScene(window, scaler) {
        events = scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    }
    GameObject* Target(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
        GameObject* o = Box(parent, name, position, size);
        // The image is what a ray can hit; a plain Box without one serves below as a mere
        // container.
        o->AddComponent<Image>();
        return o;
    }
    // Queues press and release together, so one frame handles the whole tap.
    void Tap(Vector2 p, int pointer = 0) {
        events->GetInput().InjectPointerDown(pointer, p);
        events->GetInput().InjectPointerUp(pointer, p);
        Tick();
    }
    EventSystem* events = nullptr;
};

// The middle of the default 1080 × 1920 window, where canvas position {0, 0} lies.
constexpr Vector2 kCentre{540, 960};

TEST(EventSystemTest, TapClicksTheObjectUnderThePointer) {
    EventScene ui;
    Log log;
    ui.Target(ui.canvasObject, "Button", {0, 0}, {200, 100})->AddComponent<Recorder>(log, "button");
    ui.Tap(kCentre);
    // Enter is sent before down even though the pointer was not seen hovering first.
    EXPECT_EQ(log, (Log{"button:enter", "button:down", "button:up", "button:click"}));
    EXPECT_EQ(EventSystem::Current(), ui.events);
    // Pointer 0 still counts as being over the button after its release.
    EXPECT_TRUE(ui.events->IsPointerOverUi(0));
    log.clear();
    // The button covers x 440 to 640 and y 910 to 1010 in the window, so this tap misses it and
    // merely ends the hover.
    ui.Tap({100, 100});
    EXPECT_EQ(log, (Log{"button:exit"}));
}

TEST(EventSystemTest, PointerMovedPastTheThresholdDragsInsteadOfClicking) {
    struct Case {
        const char* name;
        Vector2 window;
        float move;  // window pixels
        bool click;
    };
    // In the full-size window 6 pixels stay a click and 30 become a drag. In the half-size window
    // the same 6 pixels are already a drag.
    const Case cases[] = {
        {"jitter", {1080, 1920}, 6, true},
        {"drag", {1080, 1920}, 30, false},
        {"threshold shrinks with the canvas", {540, 960}, 6, false},
    };
    for (const Case& c : cases) {
        // The scaler has to be on, since the last case depends on the canvas scaling with the
        // window.
        EventScene ui(c.window, true);
        Log log;
        ui.Target(ui.canvasObject, "Piece", {0, 0}, {400, 400})->AddComponent<Recorder>(log, "p");
        Vector2 centre = c.window * 0.5f;
        Input& input = ui.events->GetInput();
        input.InjectPointerDown(0, centre);
        input.InjectPointerMove(0, centre + Vector2{c.move, 0});
        // A frame between move and release, so that the pointer can be seen held down.
        ui.Tick();
        EXPECT_TRUE(input.IsPointerDown(0)) << c.name;
        input.InjectPointerUp(0, centre + Vector2{c.move, 0});
        ui.Tick();
        // A drag replaces the click, and endDrag follows up.
        Log expected = c.click ? Log{"p:enter", "p:down", "p:up", "p:click"}
                               : Log{"p:enter", "p:down", "p:beginDrag", "p:drag", "p:up", "p:endDrag"};
        EXPECT_EQ(log, expected) << c.name;
        EXPECT_FALSE(input.IsPointerDown(0)) << c.name;
    }
}

TEST(EventSystemTest, EventsBubbleToTheNearestHandler) {
    EventScene ui;
    Log log;
    GameObject* card = ui.Target(ui.canvasObject, "Card", {0, 0}, {400, 400});
    card->AddComponent<Recorder>(log, "card");
    ui.Target(card, "Icon", {0, 0}, {100, 100});  // no handlers of its own
    ui.Tap(kCentre);
    // The icon lies on top and is the object hit, but its events climb to the card, and each
    // arrives there once.
    EXPECT_EQ(log, (Log{"card:enter", "card:down", "card:up", "card:click"}));
}

TEST(EventSystemTest, ReleaseOnAnotherObjectIsNoClick) {
    EventScene ui;
    Log log;
    ui.Target(ui.canvasObject, "A", {-300, 0}, {200, 200})->AddComponent<Recorder>(log, "a");
    ui.Target(ui.canvasObject, "B", {300, 0}, {200, 200})->AddComponent<Recorder>(log, "b");
    ui.events->SetDragThreshold(1000);  // never a drag, so only the release position matters
    Input& input = ui.events->GetInput();
    // Centre of A: 540 - 300 = 240. The release at 540 + 300 = 840 is the centre of B.
    input.InjectPointerDown(3, {240, 960});
    input.InjectPointerUp(3, {840, 960});
    ui.Tick();
    // The hover moves to B before the release is sent, yet up goes to A, which took the press. The
    // final b:exit shows that pointer 3 stops hovering once released, unlike pointer 0 in the
    // first test.
    EXPECT_EQ(log, (Log{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));
}

TEST(EventSystemTest, CanvasGroupsAndRaycastTargetsDecideWhatIsHit) {
    struct Case {
        const char* name;
        bool topBlocksRaycasts, topInteractable, topRaycastTarget;
        int topClicks, bottomClicks;
    };
    // Top lies over Bottom at the tapped point. A click on Bottom means the ray went through; zero
    // clicks on both means Top swallowed the tap without acting on it.
    const Case cases[] = {
        {"top takes it", true, true, true, 1, 0},
        {"group lets rays through", false, true, true, 0, 1},
        {"non-interactable group blocks without clicking", true, false, true, 0, 0},
        {"non-target graphic is transparent", true, true, false, 0, 1},
    };
    for (const Case& c : cases) {
        EventScene ui;
        auto* bottom = ui.Target(ui.canvasObject, "Bottom", {0, 0}, {400, 400})->AddComponent<ClickCounter>();
        GameObject* top = ui.Target(ui.canvasObject, "Top", {0, 0}, {200, 200});
        // ClickCounter does not handle presses, so a click must not depend on the object having a
        // down handler.
        auto* topClicks = top->AddComponent<ClickCounter>();
        auto* group = top->AddComponent<CanvasGroup>();
        group->SetBlocksRaycasts(c.topBlocksRaycasts);
        group->SetInteractable(c.topInteractable);
        top->GetComponent<Image>()->SetRaycastTarget(c.topRaycastTarget);
        ui.Tap(kCentre);
        EXPECT_EQ(topClicks->clicks, c.topClicks) << c.name;
        EXPECT_EQ(bottom->clicks, c.bottomClicks) << c.name;
    }
}

TEST(EventSystemTest, OverrideSortingCanvasIsHitFirst) {
    EventScene ui;
    GameObject* popup = ui.Box(ui.canvasObject, "Popup", {0, 0}, {300, 300});
    auto* canvas = popup->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    // LaterSibling is created after the popup and overlaps it, so the sorting order has to
    // outweigh the order of siblings.
    canvas->SetSortingOrder(100);
    auto* popupButton = ui.Target(popup, "PopupButton", {0, 0}, {200, 200})->AddComponent<ClickCounter>();
    auto* later = ui.Target(ui.canvasObject, "LaterSibling", {0, 0}, {200, 200})->AddComponent<ClickCounter>();
    ui.Tap(kCentre);
    EXPECT_EQ(popupButton->clicks, 1);
    EXPECT_EQ(later->clicks, 0);
}

TEST(EventSystemTest, MaskClipsRaycasts) {
    EventScene ui;
    // Fills the window to catch whatever the mask turns away.
    auto* background = ui.Target(ui.canvasObject, "Background", {0, 0}, {1080, 1920})->AddComponent<ClickCounter>();
    GameObject* viewport = ui.Box(ui.canvasObject, "Viewport", {0, 0}, {200, 200});
    viewport->AddComponent<RectMask>();
    // The row spans x 140 to 940 in the window, while the mask leaves 440 to 640 open. The second
    // tap, at x 840, is thus on the row's rectangle but goes to the background.
    auto* row = ui.Target(viewport, "Row", {0, 0}, {800, 100})->AddComponent<ClickCounter>();
    ui.Tap(kCentre);
    ui.Tap(kCentre + Vector2{300, 0});  // on the row, outside the mask
    EXPECT_EQ(row->clicks, 1);
    EXPECT_EQ(background->clicks, 1);
}

TEST(EventSystemTest, CollidersAreHitThroughTheCameraBelowTheUi) {
    EventScene ui;
    GameObject* cam = ui.scene.CreateObject("Camera");
    // Size 10 is half the visible height, so 1920 pixels show 20 units.
    cam->AddComponent<Camera>()->SetOrthographicSize(10);  // 96 pixels per unit
    cam->GetTransform().SetLocalPosition({5, 0, 0});
    GameObject* tile = ui.scene.CreateObject("Tile");
    tile->GetTransform().SetLocalPosition({6, 2, 0});
    tile->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    auto* tileClicks = tile->AddComponent<ClickCounter>();
    auto* hud = ui.Target(ui.canvasObject, "Hud", {0, 860}, {1080, 200})->AddComponent<ClickCounter>();

    // The tile is 1 unit right of the camera and 2 above it. Window y runs down, so up is
    // subtracted, which gives {636, 768}.
    Vector2 tileOnScreen{540 + 96, 960 - 2 * 96};
    // A direct query: it needs no Tick and sends no events.
    RaycastResult hit = ui.events->Raycast(tileOnScreen);
    ASSERT_TRUE(hit);
    EXPECT_FALSE(hit.isUi);
    EXPECT_NEAR(hit.worldPosition.x, 6, 1e-4f);
    EXPECT_NEAR(hit.worldPosition.y, 2, 1e-4f);
    ui.Tap(tileOnScreen, 1);
    EXPECT_EQ(tileClicks->clicks, 1);
    EXPECT_EQ(tileClicks->lastPointer, 1);
    // The tile reaches 48 pixels either side of its centre, so 60 is past its edge.
    ui.Tap(tileOnScreen + Vector2{60, 0});  // beside the tile
    EXPECT_EQ(tileClicks->clicks, 1);

    // The tile's centre is now at window y 960 - 9.5 × 96 = 48, and the bar covers y 0 to 200. The
    // tap at y 50 is on both, and the UI wins.
    tile->GetTransform().SetLocalPosition({5, 9.5f, 0});  // under the HUD bar at the top
    ui.Tap({540, 50});
    EXPECT_EQ(tileClicks->clicks, 1);
    EXPECT_EQ(hud->clicks, 1);
}

TEST(EventSystemTest, BackKeyRaisesTheBackSignalInTheInputPhase) {
    EventScene ui;
    int backs = 0;
    Connection c = ui.events->GetInput().BackPressed().Connect([&] { ++backs; });
    ui.events->GetInput().InjectBack();
    // The signal waits for the frame and is not raised from inside the inject call.
    EXPECT_EQ(backs, 0);
    ui.Tick();
    EXPECT_EQ(backs, 1);
}

TEST(EventSystemTest, TwoPointersAreTrackedApart) {
    EventScene ui;
    auto* left = ui.Target(ui.canvasObject, "Left", {-300, 0}, {200, 200})->AddComponent<ClickCounter>();
    auto* right = ui.Target(ui.canvasObject, "Right", {300, 0}, {200, 200})->AddComponent<ClickCounter>();
    Input& input = ui.events->GetInput();
    input.InjectPointerDown(0, {240, 960});
    input.InjectPointerDown(1, {840, 960});
    ui.Tick();
    EXPECT_EQ(input.PointersDown(), (std::vector<int>{0, 1}));
    EXPECT_EQ(input.PointerPosition(1), (Vector2{840, 960}));
    // Released in the opposite order to the presses, so each release has to be matched to its
    // press by id.
    input.InjectPointerUp(1, {840, 960});
    input.InjectPointerUp(0, {240, 960});
    ui.Tick();
    EXPECT_EQ(left->clicks, 1);
    EXPECT_EQ(right->clicks, 1);
    EXPECT_EQ(right->lastPointer, 1);
}

TEST(EventSystemTest, DestroyedEventSystemIsNoLongerCurrent) {
    EventScene ui;
    // Destroyed at once, not at the end of a frame, so Current is checked without a Tick.
    ui.engine.DestroyImmediate(&ui.events->GetGameObject());
    EXPECT_EQ(EventSystem::Current(), nullptr);
    ui.Tick();  // its input phase handler is gone
}

}  // namespace
}  // namespace engine
