/*
 * Follows a trail renderer from recording points to drawing its ribbon. An object is moved and the
 * engine ticked by one frame at a time, and the tests then read either the stored points or the
 * mesh in the draw list. Points run from oldest to newest, so the front is the tail and the back
 * is the head.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/world/BuildDrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/TrailRenderer.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60;

// A trail on an object moved one unit right per frame, under a 1080 x 1920 window over a camera
// of size 5 (192 pixels per unit).
struct TrailScene {
    TrailScene() {
        scene.CreateObject("Camera")->AddComponent<Camera>();
        object = scene.CreateObject("Flyer");
        trail = object->AddComponent<TrailRenderer>();
        // 0.11 s lies between 6/60 = 0.1 and 7/60 = 0.117, so rounding in the summed ages cannot
        // change how many points survive.
        trail->SetTime(0.11f);
        trail->SetWidths(1, 0);
    }
    // The object moves before the tick, so the point recorded in that frame is at the new
    // position.
    void Step(float dx) {
        Transform& t = object->GetTransform();
        t.SetPosition(t.Position() + Vector3{dx, 0, 0});
        engine.Tick(kDt);
    }
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    GameObject* object = nullptr;
    TrailRenderer* trail = nullptr;
    DrawList list;
};

TEST(TrailRendererTest, RecordsTheFlightAndDropsPointsOlderThanItsTime) {
    TrailScene s;
    // This tick records the start at x = 0; the ten steps then reach x = 10, and the six points
    // before the newest go back to x = 4.
    s.engine.Tick(kDt);
    for (int i = 0; i < 10; ++i) s.Step(1);
    // 0.11 s keeps the newest point and the six before it (ages 0 to 6/60).
    ASSERT_EQ(s.trail->Points().size(), 7u);
    EXPECT_FLOAT_EQ(s.trail->Points().back().position.x, 10);
    EXPECT_FLOAT_EQ(s.trail->Points().front().position.x, 4);
    for (size_t i = 1; i < s.trail->Points().size(); ++i) EXPECT_LT(s.trail->Points()[i].age, s.trail->Points()[i - 1].age);
}

TEST(TrailRendererTest, AStillObjectAddsNoPointsAndAStoppedTrailFadesOut) {
    TrailScene s;
    for (int i = 0; i < 5; ++i) s.Step(0);
    EXPECT_EQ(s.trail->Points().size(), 1u);
    for (int i = 0; i < 3; ++i) s.Step(1);
    s.trail->SetEmitting(false);
    const size_t before = s.trail->Points().size();
    // The object keeps moving while emission is off, so the missing point is due to the switch and
    // not to standing still.
    s.Step(1);
    EXPECT_EQ(s.trail->Points().size(), before);
    // With the step above, 11 frames have passed since the last recorded point, about 0.18 s,
    // which is longer than the trail's time.
    for (int i = 0; i < 10; ++i) s.Step(1);
    EXPECT_TRUE(s.trail->Points().empty());
}

TEST(TrailRendererTest, TheRibbonNarrowsAndFadesTowardsItsTail) {
    TrailScene s;
    s.engine.Tick(kDt);
    for (int i = 0; i < 4; ++i) s.Step(0.5f);
    BuildDrawList(s.engine, s.list, 1080, 1920);
    ASSERT_EQ(s.list.Size(), 1u);
    const DrawItem& mesh = s.list.Items()[0];
    // A point gives two vertices, one on either edge, and a stretch between neighbouring points
    // gives two triangles: 5 points make 10 vertices and 24 indices.
    ASSERT_EQ(mesh.vertices.size(), 2 * s.trail->Points().size());
    EXPECT_EQ(mesh.indices.size(), 6 * (s.trail->Points().size() - 1));
    // The flight is horizontal, so the ribbon's width is the difference in y between a point's two
    // vertices.
    const auto width = [&](size_t point) { return mesh.vertices[2 * point].position.y - mesh.vertices[2 * point + 1].position.y; };
    const size_t head = s.trail->Points().size() - 1;
    // The head is the full unit wide (192 pixels), opaque; the tail narrower and fainter.
    EXPECT_NEAR(std::abs(width(head)), 192, 1e-2f);
    EXPECT_LT(std::abs(width(0)), std::abs(width(head)));
    EXPECT_FLOAT_EQ(mesh.vertices[2 * head].color.a, 1);
    EXPECT_LT(mesh.vertices[0].color.a, 1);
}

TEST(TrailRendererTest, NothingIsDrawnBelowTwoPoints) {
    TrailScene s;
    // One tick leaves a single point, which has no stretch to span; no item is added at all, not
    // even an empty mesh.
    s.engine.Tick(kDt);
    BuildDrawList(s.engine, s.list, 1080, 1920);
    EXPECT_EQ(s.list.Size(), 0u);
}

}  // namespace
}  // namespace engine
