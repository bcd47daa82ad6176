/*
 * Draws small canvas hierarchies and checks the resulting DrawList: the order of the quads, which
 * of them are missing, their alpha, the clip items around them and their corners. AddImage names
 * each image by its sprite and Sequence turns the list into those names, so an expected order
 * reads as a list of strings. Corner checks are in window pixels with y down, while positions
 * given to Box have y up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

using test::UiTestScene;

// The sprite also serves as the object's name and as the key Sequence reports, so it should be
// unique within a test.
Image* AddImage(UiTestScene& ui, GameObject* parent, const std::string& sprite, Vector2 position = {0, 0}, Vector2 size = {100, 100}) {
    auto* image = ui.Box(parent, sprite, position, size)->AddComponent<Image>();
    image->SetSprite(sprite);
    return image;
}

// Sprite keys of the quads, with "push"/"pop" for clip items.
std::vector<std::string> Sequence(const DrawList& list) {
    std::vector<std::string> out;
    for (const DrawItem& item : list.Items()) {
        if (item.kind == DrawKind::PushClip) out.push_back("push");
        else if (item.kind == DrawKind::PopClip) out.push_back("pop");
        else out.push_back(item.sprite);
    }
    return out;
}

TEST(UiRenderSystemTest, CanvasesSortByOrderThenHierarchy) {
    UiTestScene ui;
    AddImage(ui, ui.canvasObject, "a1");
    GameObject* nested = ui.Box(ui.canvasObject, "Nested", {0, 0}, {100, 100});
    // Overriding takes this canvas out of its parent's place: "n1" sits between "a1" and "a2" in
    // the hierarchy but sorts by 5 among all the canvases.
    auto* overrideCanvas = nested->AddComponent<Canvas>();
    overrideCanvas->SetOverrideSorting(true);
    overrideCanvas->SetSortingOrder(5);
    AddImage(ui, nested, "n1");
    AddImage(ui, ui.canvasObject, "a2");

    GameObject* b = ui.scene.CreateObject("B");
    b->AddComponent<Canvas>()->SetSortingOrder(2);
    AddImage(ui, b, "b1");
    GameObject* inner = ui.Box(b, "InnerCanvas", {0, 0}, {100, 100});
    inner->AddComponent<Canvas>()->SetSortingOrder(-100);  // no override: draws with its parent
    AddImage(ui, inner, "b2");

    GameObject* c = ui.scene.CreateObject("C");
    c->AddComponent<Canvas>();
    AddImage(ui, c, "c1");

    // The scene's canvas and C tie at order 0 and keep hierarchy order; B follows with 2, though
    // it was created before C, and the nested canvas with 5.
    EXPECT_EQ(Sequence(ui.Draw()), (std::vector<std::string>{"a1", "a2", "c1", "b1", "b2", "n1"}));

    // At 1 the nested canvas falls between C at 0 and B at 2.
    overrideCanvas->SetSortingOrder(1);
    EXPECT_EQ(Sequence(ui.Draw()), (std::vector<std::string>{"a1", "a2", "c1", "n1", "b1", "b2"}));
}

// A camera canvas draws after the world and under every overlay, by its camera's depth, then its
// order, then its plane, farther first; without its camera on it is an overlay again.
TEST(UiRenderSystemTest, CameraCanvasesDrawUnderOverlaysByCameraDepthThenOrderThenFartherPlaneFirst) {
    UiTestScene ui;
    AddImage(ui, ui.canvasObject, "overlay");
    const auto cameraOf = [&ui](const char* name, int depth) {
        auto* camera = ui.scene.CreateObject(name)->AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    };
    Camera* nearCamera = cameraOf("NearCamera", 5);
    Camera* farCamera = cameraOf("FarCamera", 1);
    // Makes a root canvas with one image, named after the sprite and drawn through the given
    // camera. The order defaults to 0, so plane distance decides between canvases of one camera.
    const auto canvasOf = [&ui](const char* sprite, Camera* camera, float plane, int order = 0) {
        GameObject* object = ui.scene.CreateObject(sprite);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(plane);
        canvas->SetSortingOrder(order);
        AddImage(ui, object, sprite);
        return canvas;
    };
    canvasOf("near1", nearCamera, 1);
    Canvas* near2 = canvasOf("near2", nearCamera, 2);
    canvasOf("far", farCamera, 50);
    Canvas* ordered = canvasOf("ordered", nearCamera, 0.5f, 3);
    // A nested canvas sorting on its own draws through its root's camera.
    GameObject* nested = ui.Box(&near2->GetGameObject(), "Nested", {0, 0}, {10, 10});
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(1);
    AddImage(ui, nested, "nested");
    // No camera was set on the nested canvas itself; it takes the one of near2, its root.
    EXPECT_EQ(nestedCanvas->DrawingCamera(), nearCamera);

    // Camera depth comes first: "far" leads because its camera's 1 is below 5, not because of its
    // plane at 50. Within nearCamera the orders run 0, 0, 1, 3, and the tie at 0 goes to plane 2
    // before plane 1. "ordered" has the nearest plane, but its order of 3 alone would put it last.
    EXPECT_EQ(Sequence(ui.Draw()), (std::vector<std::string>{"far", "near2", "near1", "nested", "ordered", "overlay"}));

    // Two ways to lose the camera: its object is switched off, or the canvas changes its mode
    // while the camera stays assigned. Both canvases then sort among the overlays by order, with
    // "far" at 0 after "overlay" and "ordered" at 3 last.
    farCamera->GetGameObject().SetActive(false);
    ordered->SetRenderMode(CanvasRenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(ordered->DrawingCamera(), nullptr);
    EXPECT_EQ(Sequence(ui.Draw()), (std::vector<std::string>{"near2", "near1", "nested", "overlay", "far", "ordered"}))
        << "off its camera, a camera canvas is an overlay";
}

TEST(UiRenderSystemTest, HiddenObjectsAndComponentsDrawNothing) {
    UiTestScene ui;
    AddImage(ui, ui.canvasObject, "shown");
    AddImage(ui, ui.canvasObject, "inactive")->GetGameObject().SetActive(false);
    AddImage(ui, ui.canvasObject, "disabled")->SetEnabled(false);
    // Disabling a canvas hides the images below it, though they are enabled themselves.
    GameObject* off = ui.Box(ui.canvasObject, "DisabledCanvas", {0, 0}, {10, 10});
    off->AddComponent<Canvas>()->SetEnabled(false);
    AddImage(ui, off, "underDisabledCanvas");
    EXPECT_EQ(Sequence(ui.Draw()), (std::vector<std::string>{"shown"}));

    ui.canvas->SetEnabled(false);
    EXPECT_TRUE(ui.Draw().Items().empty());
}

TEST(UiRenderSystemTest, CanvasGroupAlphaMultipliesDown) {
    struct Case {
        const char* name;
        float parentAlpha, childAlpha;
        bool childIgnoresParent;
        float imageAlpha;
        float expected;  // negative: not drawn
    };
    // The expected alpha is the product down the chain, 0.5 * 0.5 * 1 = 0.25 in the first case.
    // Ignoring the parent drops its factor and leaves 0.8.
    const Case cases[] = {
        {"both groups", 0.5f, 0.5f, false, 1, 0.25f},
        {"with image alpha", 0.5f, 1, false, 0.5f, 0.25f},
        {"ignores parent", 0.5f, 0.8f, true, 1, 0.8f},
        {"faded out", 0, 1, false, 1, -1},
    };
    for (const Case& c : cases) {
        UiTestScene ui;
        GameObject* parent = ui.Box(ui.canvasObject, "Parent", {0, 0}, {200, 200});
        parent->AddComponent<CanvasGroup>()->SetAlpha(c.parentAlpha);
        GameObject* child = ui.Box(parent, "Child", {0, 0}, {100, 100});
        auto* group = child->AddComponent<CanvasGroup>();
        group->SetAlpha(c.childAlpha);
        group->SetIgnoreParentGroups(c.childIgnoresParent);
        Image* image = AddImage(ui, child, "img");
        image->SetColor({1, 0, 0, c.imageAlpha});
        const DrawList& list = ui.Draw();
        // At zero alpha no item is emitted at all, rather than a fully transparent one.
        if (c.expected < 0) {
            EXPECT_TRUE(list.Items().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(list.Size(), 1u) << c.name;
        EXPECT_NEAR(list.Items()[0].color.a, c.expected, 1e-5f) << c.name;
        // Fading touches the alpha alone; the colour channels are not multiplied by it.
        EXPECT_FLOAT_EQ(list.Items()[0].color.r, 1) << c.name;
    }
}

TEST(UiRenderSystemTest, MaskClipsItsChildrenButNotItself) {
    UiTestScene ui;
    Image* panel = AddImage(ui, ui.canvasObject, "panel", {0, 0}, {400, 200});
    panel->GetGameObject().AddComponent<RectMask>();
    AddImage(ui, &panel->GetGameObject(), "inside", {0, 0}, {1000, 50});
    // A second mask inside the first clips to the overlap of both.
    Image* inner = AddImage(ui, &panel->GetGameObject(), "inner", {200, 0}, {200, 400});
    inner->GetGameObject().AddComponent<RectMask>();
    AddImage(ui, &inner->GetGameObject(), "deep");
    AddImage(ui, ui.canvasObject, "after");

    const DrawList& list = ui.Draw();
    // A mask's own image comes before its push, so it is clipped by masks above it but not by
    // itself. Each push is closed after the last child, which leaves "after" unclipped. "inside"
    // is wider than the panel and still listed: cutting it is left to the clip.
    ASSERT_EQ(Sequence(list), (std::vector<std::string>{"panel", "push", "inside", "inner", "push", "deep", "pop", "pop", "after"}));
    const DrawItem& outer = list.Items()[1];
    EXPECT_FLOAT_EQ(outer.corners[0].x, 340);   // left
    EXPECT_FLOAT_EQ(outer.corners[0].y, 1060);  // bottom (y down)
    EXPECT_FLOAT_EQ(outer.corners[2].x, 740);   // right
    EXPECT_FLOAT_EQ(outer.corners[2].y, 860);   // top
    // The inner box is centred at (740, 960) and spans x 640 to 840, y 760 to 1160. Cut to the
    // outer clip of 340 to 740 by 860 to 1060, it leaves 640 to 740 by 860 to 1060.
    const DrawItem& overlap = list.Items()[4];
    EXPECT_FLOAT_EQ(overlap.corners[0].x, 640);
    EXPECT_FLOAT_EQ(overlap.corners[0].y, 1060);
    EXPECT_FLOAT_EQ(overlap.corners[2].x, 740);
    EXPECT_FLOAT_EQ(overlap.corners[2].y, 860);
}

TEST(UiRenderSystemTest, OverrideCanvasInsideMaskKeepsTheClip) {
    UiTestScene ui;
    GameObject* masked = ui.Box(ui.canvasObject, "Masked", {0, 0}, {100, 100});
    masked->AddComponent<RectMask>();
    GameObject* popup = ui.Box(masked, "Popup", {0, 0}, {100, 100});
    auto* canvas = popup->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(10);
    AddImage(ui, popup, "popupImage");
    AddImage(ui, ui.canvasObject, "base");
    // The mask's pair stays at its place in the hierarchy with nothing inside, as its only child
    // sorts separately. The popup draws last with order 10 and brings its own pair with the clip.
    EXPECT_EQ(Sequence(ui.Draw()), (std::vector<std::string>{"push", "pop", "base", "push", "popupImage", "pop"}));
}

TEST(UiRenderSystemTest, QuadCornersFollowRotationAndScale) {
    UiTestScene ui({540, 960}, true);
    Image* image = AddImage(ui, ui.canvasObject, "rotated", {0, 0}, {200, 100});
    image->Rect().SetLocalRotation(90);
    const DrawList& list = ui.Draw();
    ASSERT_EQ(list.Size(), 1u);
    const DrawItem& q = list.Items()[0];
    // Rotated a quarter turn counter-clockwise and halved: 50 wide, 100 high, centred at (270, 480).
    EXPECT_NEAR(q.corners[0].x, 295, 1e-3f);  // the lower-left corner swings to the lower right
    EXPECT_NEAR(q.corners[0].y, 530, 1e-3f);
    EXPECT_NEAR(q.corners[2].x, 245, 1e-3f);
    EXPECT_NEAR(q.corners[2].y, 430, 1e-3f);
}

}  // namespace
}  // namespace engine
