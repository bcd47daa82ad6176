/*
 * Checks the conversion of a world point to canvas coordinates against a real scene holding a
 * camera and a canvas. The first test goes through window sizes, scaling and parents, then places
 * an element and compares its screen position with the camera's own projection. The second moves
 * the camera instead of the point.
 */
#include "Utilities/UIPositionHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace parlor {
namespace {

// Each row's expected value is relative to the canvas rect, or to the panel when withParent is
// set. With the panel at (100, 50), (192, 384) becomes (92, 334). In the 540 x 960 window the
// point lies (96, 192) pixels from the centre, which a canvas scale of 0.5 turns back into (192,
// 384).
struct PositionCase {
    const char* name;
    engine::Vector2 window;
    bool scaler;
    bool withParent;
    engine::Vector2 expected;
};

// A camera of size 5 at (0, 0) sees the world point (1, 2) a fifth of the way up and right of
// the screen centre: (192, 384) canvas units on a 1080 x 1920 canvas, whatever the window.
TEST(UIPositionHelper, WorldPointsLandInTheParentsLocalSpace) {
    const PositionCase cases[] = {
        {"canvas rect", {1080, 1920}, false, false, {192, 384}},
        {"parent at (100, 50)", {1080, 1920}, false, true, {92, 334}},
        {"half-size window, scaled canvas", {540, 960}, true, false, {192, 384}},
        {"half-size window, parent", {540, 960}, true, true, {92, 334}},
    };
    for (const PositionCase& c : cases) {
        // A new engine for each row keeps the camera and canvas of the previous row out of the
        // scene.
        engine::Engine engine;
        engine::Scene& scene = engine.Scenes().ActiveScene();
        engine::GameObject* eye = scene.CreateObject("Camera");
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetScreenSize(c.window);
        engine::GameObject* canvasObject = scene.CreateObject("Canvas");
        if (c.scaler) canvasObject->AddComponent<engine::CanvasScaler>();
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetScreenSize(c.window);
        engine::RectTransform* parent = nullptr;
        if (c.withParent) {
            parent = canvasObject->CreateChild("Panel")->EnsureRectTransform();
            parent->SetSizeDelta({300, 300});
            parent->SetAnchoredPosition({100, 50});
        }

        engine::Vector2 at = UIPositionHelper::WorldToUIPosition({1, 2, 0}, *canvas, *camera, parent);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.name;
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << c.name;

        // An element placed there covers the world point on screen.
        engine::GameObject* holder = parent ? &parent->GetGameObject() : canvasObject;
        // The marker must be a child of the same object that was passed as parent, because the
        // computed position is local to it.
        auto* marker = holder->CreateChild("Marker")->EnsureRectTransform();
        UIPositionHelper::SetUIElementToWorldPosition({1, 2, 0}, *marker, *canvas, *camera, parent);
        engine::Vector2 onScreen = marker->Position().XY();
        engine::Vector2 expectedScreen = camera->WorldToScreenPoint({1, 2, 0});
        EXPECT_NEAR(onScreen.x, expectedScreen.x, 1e-3f) << c.name;
        EXPECT_NEAR(onScreen.y, expectedScreen.y, 1e-3f) << c.name;
    }
}

TEST(UIPositionHelper, FollowsTheCamera) {
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().ActiveScene();
    auto* camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
    // The camera now looks straight at (1, 2), so the point falls on the canvas centre and gives
    // (0, 0).
    camera->GetTransform().SetPosition({1, 2, -10});
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<engine::Canvas>();
    engine::Vector2 at = UIPositionHelper::WorldToUIPosition({1, 2, 0}, *canvas, *camera);
    EXPECT_NEAR(at.x, 0, 1e-3f);
    EXPECT_NEAR(at.y, 0, 1e-3f);
}

}  // namespace
}  // namespace parlor
