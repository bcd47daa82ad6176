/*
 * Checks how an orthographic camera maps world units to window pixels, and how an engine picks its
 * main camera. The first test sends a world point to the screen and the result back again, so the
 * two conversions must undo each other. The other two switch cameras off and query again after
 * each change, because the choice has to follow the current state.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

TEST(CameraTest, ScreenAndWorldRoundTrip) {
    struct Case {
        Vector3 cameraPosition;
        float size;
        Vector2 screen;
        Vector3 world;
        Vector2 expectedScreen;
    };
    // Pixels per unit are the screen height over twice the size: 1280 / 20 = 64 in the last two
    // rows. The last point lies 4 units left of the camera and 10 above it, so x = 360 - 256 = 104
    // and y = 640 - 640 = 0.
    const Case cases[] = {
        {{0, 0, -10}, 5, {1080, 1920}, {0, 0, 0}, {540, 960}},
        {{0, 0, -10}, 5, {1080, 1920}, {1, 5, 0}, {540 + 192, 0}},  // 192 pixels per unit; top edge
        {{3, -2, 0}, 10, {720, 1280}, {3, -2, 0}, {360, 640}},
        {{3, -2, 0}, 10, {720, 1280}, {-1, 8, 0}, {360 - 4 * 64, 0}},
    };
    for (const Case& c : cases) {
        // A fresh engine per row leaves this row's camera as the only candidate for Main.
        Engine engine;
        GameObject* o = engine.Scenes().ActiveScene().CreateObject("Camera");
        o->GetTransform().SetLocalPosition(c.cameraPosition);
        auto* camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(c.size);
        camera->SetScreenSize(c.screen);
        Vector2 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.expectedScreen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.expectedScreen.y, 1e-3f);
        Vector3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_EQ(Camera::Main(engine), camera);
    }
}

TEST(CameraTest, MainIsTheFirstEnabledCameraOfThatEngine) {
    Engine engine;
    EXPECT_EQ(Camera::Main(engine), nullptr);
    auto* first = engine.Scenes().ActiveScene().CreateObject("A")->AddComponent<Camera>();
    auto* second = engine.Scenes().ActiveScene().CreateObject("B")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(engine), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), second);
    engine.DestroyImmediate(&second->GetGameObject());
    EXPECT_EQ(Camera::Main(engine), nullptr);
}

TEST(CameraTest, AHigherDepthTakesOverAsMainWhileEnabled) {
    Engine engine;
    auto* boot = engine.Scenes().ActiveScene().CreateObject("Boot")->AddComponent<Camera>();
    auto* board = engine.Scenes().ActiveScene().CreateObject("Board")->AddComponent<Camera>();
    auto* other = engine.Scenes().ActiveScene().CreateObject("Other")->AddComponent<Camera>();
    board->SetDepth(1);
    // Boot was created first, so creation order alone would pick it; the tie at depth 1 is what
    // falls back to that order.
    other->SetDepth(1);
    EXPECT_EQ(Camera::Main(engine), board) << "the first enabled of the highest depth";
    board->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), other);
    other->SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), boot);
}

}  // namespace
}  // namespace engine
