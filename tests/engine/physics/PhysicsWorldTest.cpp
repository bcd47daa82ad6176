/*
 * Tests the physics world directly, then through the component that steps it each frame. Bodies
 * are made from a description and given shapes, each on a layer and either solid or for queries
 * only; the tests then step the world or cast into it and compare the results with geometry worked
 * out by hand. Bodies and shapes are named by ids, so a stale one can still be passed in, and 0
 * stands for none.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsSimulation.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Layers are bit positions: a cast takes a mask, here 1u << 3, which is 8.
constexpr int ItemLayer = 3;
constexpr int TapLayer = 5;

// A box of four walls and a floor around the origin, 2 × 2 inside.
void AddBox(PhysicsWorld& world) {
    PhysicsBodyDesc fixed;
    // Zero mass makes a body immovable, so the pile cannot push the walls and the floor does not
    // fall.
    fixed.mass = 0;
    // Sizes are half extents. The floor's centre at -0.5 with half height 0.5 puts its top at y 0;
    // walls centred at 1.1 with half thickness 0.1 have their inner faces at 1. The walls start
    // below the floor's top, so no gap is left at the bottom.
    const struct {
        Vector3 center, half;
    } parts[] = {{{0, -0.5f, 0}, {3, 0.5f, 3}}, {{1.1f, 1, 0}, {0.1f, 2, 1.2f}}, {{-1.1f, 1, 0}, {0.1f, 2, 1.2f}},
                 {{0, 1, 1.1f}, {1.2f, 2, 0.1f}}, {{0, 1, -1.1f}, {1.2f, 2, 0.1f}}};
    for (const auto& part : parts) {
        fixed.pose.position = part.center;
        world.AddShape(world.CreateBody(fixed), PhysicsShape::Box(part.half));
    }
}

// A body of one solid shape on ItemLayer.
PhysicsBodyId AddItem(PhysicsWorld& world, Vector3 at, PhysicsShape shape, bool kinematic = false) {
    PhysicsBodyDesc desc;
    desc.pose.position = at;
    desc.kinematic = kinematic;
    const PhysicsBodyId body = world.CreateBody(desc);
    world.AddShape(body, shape, ItemLayer);
    return body;
}

// Drops 30 mixed items into the box and returns their final poses in creation order, so that two
// runs can be compared index by index.
std::vector<Pose> DropPile() {
    auto world = PhysicsWorld::Create();
    AddBox(*world);
    std::vector<PhysicsBodyId> items;
    for (int i = 0; i < 30; ++i) {
        // Four items to a row, with rows 0.35 apart. For i = 5: x is -0.6 + 0.4 = -0.2, y is 0.5 +
        // 0.35 = 0.85 and z is -0.3 + 0.4 = 0.1.
        const Vector3 at{-0.6f + 0.4f * static_cast<float>(i % 4), 0.5f + 0.35f * static_cast<float>(i / 4), -0.3f + 0.2f * static_cast<float>(i % 3)};
        PhysicsShape shape = i % 3 == 0   ? PhysicsShape::Sphere(0.15f)
                             : i % 3 == 1 ? PhysicsShape::Box({0.12f, 0.1f, 0.15f})
                                          : PhysicsShape::ConvexHull({{0, 0.2f, 0}, {0.15f, 0, 0.1f}, {-0.15f, 0, 0.1f}, {0, 0, -0.15f}});
        items.push_back(AddItem(*world, at, shape));
    }
    for (int i = 0; i < 240; ++i) world->Step();
    std::vector<Pose> poses;
    for (PhysicsBodyId item : items) poses.push_back(world->GetPose(item));
    return poses;
}

TEST(PhysicsWorldTest, PileSettlesInsideTheWallsTheSameWayOnEveryRun) {
    // Each call builds a world of its own, so nothing carries over from one run to the other.
    const std::vector<Pose> first = DropPile(), second = DropPile();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Vector3 p = first[i].position;
        EXPECT_LT(std::abs(p.x), 1.0f) << i;
        EXPECT_LT(std::abs(p.z), 1.0f) << i;
        EXPECT_GT(p.y, 0.0f) << i;
        // The highest items start at y 2.95, so this bound shows that the pile has come down.
        EXPECT_LT(p.y, 1.5f) << i;
        // Compared exactly, without a tolerance: the same steps must give the same floats.
        EXPECT_EQ(p, second[i].position) << i;
        EXPECT_EQ(first[i].rotation.w, second[i].rotation.w) << i;
    }
}

TEST(PhysicsWorldTest, CastsMeetTheTopmostEnabledShapeOfTheirLayers) {
    auto world = PhysicsWorld::Create();
    world->SetGravity({0, 0, 0});
    const PhysicsBodyId low = AddItem(*world, {0, 0, 0}, PhysicsShape::Box({0.2f, 0.2f, 0.2f}));
    const PhysicsBodyId high = AddItem(*world, {0, 1, 0}, PhysicsShape::Sphere(0.2f));
    const Vector3 origin{0, 5, 0}, down{0, -1, 0};

    // The world is not stepped in this test, so casts have to see added, disabled and moved-layer
    // shapes straight away.
    auto hit = world->Raycast(origin, down, 10, 1u << ItemLayer);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, high);
    // The sphere's top is at 1 + 0.2 = 1.2, and 5 - 1.2 = 3.8.
    EXPECT_NEAR(hit->distance, 3.8f, 1e-3f);
    EXPECT_NEAR(hit->point.y, 1.2f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);

    // Another layer's mask sees nothing; a disabled shape is passed through.
    EXPECT_FALSE(world->Raycast(origin, down, 10, 1u << TapLayer));
    // AddItem returns just the body, so a cast supplies the shape's id.
    const PhysicsShapeId highShape = world->Raycast(origin, down, 10)->shape;
    world->SetShapeEnabled(highShape, false);
    hit = world->Raycast(origin, down, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, low);
    world->SetShapeEnabled(highShape, true);
    EXPECT_EQ(world->Raycast(origin, down, 10)->body, high);
    world->SetShapeLayer(highShape, TapLayer);
    EXPECT_EQ(world->Raycast(origin, down, 10, 1u << ItemLayer)->body, low);

    // A near miss: the ray passes 0.25 beside the sphere, a sphere of 0.3 along it does not.
    world->SetShapeLayer(highShape, ItemLayer);
    // The ray passes 0.45 from the sphere's axis, beyond its radius of 0.2. The cast sphere
    // reaches 0.3 + 0.2 = 0.5, so it touches.
    const Vector3 beside{0.45f, 5, 0};
    EXPECT_FALSE(world->Raycast(beside, down, 10, 1u << ItemLayer));
    hit = world->SphereCast(beside, 0.3f, down, 10, 1u << ItemLayer);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, high);
    world->SetShapeEnabled(highShape, false);
    // The cast may still meet the low box, whose side is at 0.2 while the cast reaches in to 0.15.
    // So the check rules out the high body only, and the first half guards the access in the
    // second.
    EXPECT_FALSE(world->SphereCast(beside, 0.3f, down, 10, 1u << ItemLayer) &&
                 world->SphereCast(beside, 0.3f, down, 10, 1u << ItemLayer)->body == high);
}

TEST(PhysicsWorldTest, QueryShapesFollowTheirBodyAndTouchNothing) {
    auto world = PhysicsWorld::Create();
    AddBox(*world);
    PhysicsBodyDesc desc;
    desc.pose.position = {0, 1, 0};
    desc.userData = 42;
    const PhysicsBodyId body = world->CreateBody(desc);
    world->AddShape(body, PhysicsShape::Sphere(0.1f), ItemLayer);
    // Four times as wide as the solid sphere, so the resting height tells which of the two touches
    // the floor.
    const PhysicsShapeId tap = world->AddShape(body, PhysicsShape::Sphere(0.4f), TapLayer, PhysicsShapeMode::Query);
    for (int i = 0; i < 120; ++i) world->Step();
    // The wide tap sphere does not hold the body up: it rests on its small solid one.
    EXPECT_NEAR(world->GetPose(body).position.y, 0.1f, 0.02f);
    auto hit = world->Raycast({0, 5, 0}, {0, -1, 0}, 10, 1u << TapLayer);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shape, tap);
    EXPECT_EQ(hit->userData, 42u);
    // The body rests at 0.1 and the tap sphere adds 0.4.
    EXPECT_NEAR(hit->point.y, 0.5f, 0.02f);
    world->SetShapeEnabled(tap, false);
    EXPECT_FALSE(world->Raycast({0, 5, 0}, {0, -1, 0}, 10, 1u << TapLayer));
    world->SetShapeEnabled(tap, true);
    world->SetPose(body, {{0.5f, 1, 0}, {}});
    // 1 + 0.4 = 1.4, read without a Step: SetPose moves the query shape along at once.
    EXPECT_NEAR(world->Raycast({0.5f, 5, 0}, {0, -1, 0}, 10, 1u << TapLayer)->point.y, 1.4f, 1e-3f);
}

TEST(PhysicsWorldTest, KinematicBodiesHoldStillUntilReleased) {
    auto world = PhysicsWorld::Create();
    const PhysicsBodyId body = AddItem(*world, {0, 2, 0}, PhysicsShape::Sphere(0.2f), true);
    // Both calls would move a dynamic body; on a kinematic one they must have no effect over the
    // next ten steps.
    world->ApplyImpulse(body, {5, 0, 0});
    world->SetLinearVelocity(body, {0, -3, 0});
    for (int i = 0; i < 10; ++i) world->Step();
    EXPECT_EQ(world->GetPose(body).position, (Vector3{0, 2, 0}));
    EXPECT_TRUE(world->IsKinematic(body));

    world->SetKinematic(body, false);
    world->Step();
    EXPECT_LT(world->GetPose(body).position.y, 2.0f);
    world->SetKinematic(body, true);
    // Turning kinematic again drops the speed gained from falling and stops the body being awake,
    // without a further Step.
    EXPECT_EQ(world->LinearVelocity(body), Vector3::Zero());
    EXPECT_FALSE(world->IsAwake(body));
}

TEST(PhysicsWorldTest, SpeedLimitsHoldAgainstImpulsesAndVelocities) {
    auto world = PhysicsWorld::Create();
    world->SetGravity({0, 0, 0});
    PhysicsBodyDesc desc;
    // Without damping the speeds after a step equal the limits instead of falling a little below
    // them.
    desc.linearDamping = desc.angularDamping = 0;
    const PhysicsBodyId body = world->CreateBody(desc);
    world->AddShape(body, PhysicsShape::Sphere(0.2f));
    world->SetMaxLinearSpeed(body, 2);
    world->SetMaxAngularSpeed(body, 3);
    world->ApplyImpulse(body, {30, 0, 40});
    world->SetAngularVelocity(body, {0, 50, 0});
    world->Step();
    EXPECT_NEAR(world->LinearVelocity(body).Length(), 2.0f, 1e-3f);
    EXPECT_NEAR(world->AngularVelocity(body).Length(), 3.0f, 1e-3f);
    // The limit shortens the velocity but keeps its direction: 30 / 40 = 0.75.
    EXPECT_NEAR(world->LinearVelocity(body).x / world->LinearVelocity(body).z, 0.75f, 1e-3f);
    // Raising the limit lets the next impulse through; lowering it clamps at once.
    world->SetMaxLinearSpeed(body, 15);
    world->ApplyImpulse(body, {0, 20, 0});
    world->Step();
    EXPECT_NEAR(world->LinearVelocity(body).Length(), 15.0f, 1e-3f);
    world->SetMaxLinearSpeed(body, 1);
    EXPECT_NEAR(world->LinearVelocity(body).Length(), 1.0f, 1e-3f);
}

TEST(PhysicsWorldTest, ClosestPointOfEachShapeKind) {
    auto world = PhysicsWorld::Create();
    PhysicsBodyDesc desc;
    // Moved and turned, so ClosestPoint has to convert between world space and the body's space.
    desc.pose = {{1, 0, 0}, Quaternion::Euler({0, 90, 0})};
    desc.kinematic = true;
    const PhysicsBodyId body = world->CreateBody(desc);
    const PhysicsShapeId sphere = world->AddShape(body, PhysicsShape::Sphere(0.5f));
    const PhysicsShapeId box = world->AddShape(body, PhysicsShape::Box({1, 0.5f, 0.25f}), 0, PhysicsShapeMode::Query);
    // The corners of a cube of half size 1, which the quarter turn maps onto itself.
    const PhysicsShapeId hull = world->AddShape(
        body, PhysicsShape::ConvexHull({{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}}));
    struct Case {
        PhysicsShapeId shape;
        Vector3 from, expected;
        float tolerance;
    };
    // For the box, the turn leaves its half size of 0.25 along x, so from {5, 2, 0} the nearest x
    // is 1 + 0.25 = 1.25 and y stops at 0.5.
    const Case cases[] = {
        {sphere, {1, 3, 0}, {1, 0.5f, 0}, 1e-4f},
        {sphere, {1.1f, 0, 0}, {1.1f, 0, 0}, 0},  // inside: the point itself
        // The body's 90° turn about y lays the box's long x side along z.
        {box, {1, 0, 5}, {1, 0, 1}, 1e-4f},
        {box, {5, 2, 0}, {1.25f, 0.5f, 0}, 1e-4f},
        {hull, {1, 5, 0}, {1, 1, 0}, 0.02f},  // its margin is part of its surface
        {hull, {1.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, 0},
    };
    for (const Case& c : cases) {
        const Vector3 p = world->ClosestPoint(c.shape, c.from);
        // The small extra lets the cases with zero tolerance pass despite float rounding.
        EXPECT_NEAR(p.x, c.expected.x, c.tolerance + 1e-5f) << c.shape;
        EXPECT_NEAR(p.y, c.expected.y, c.tolerance + 1e-5f) << c.shape;
        EXPECT_NEAR(p.z, c.expected.z, c.tolerance + 1e-5f) << c.shape;
    }
}

TEST(PhysicsWorldTest, DestroyedIdsAreIgnored) {
    auto world = PhysicsWorld::Create();
    const PhysicsBodyId body = AddItem(*world, {0, 1, 0}, PhysicsShape::Sphere(0.2f));
    // Fetched while the body is alive, to have a shape id that goes stale with it.
    const PhysicsShapeId shape = world->Raycast({0, 5, 0}, {0, -1, 0}, 10)->shape;
    world->DestroyBody(body);
    EXPECT_FALSE(world->HasBody(body));
    EXPECT_EQ(world->BodyCount(), 0u);
    EXPECT_FALSE(world->Raycast({0, 5, 0}, {0, -1, 0}, 10));
    // Calls with dead ids return quietly, and the Step at the end shows that the world still runs
    // after them.
    world->ApplyImpulse(body, {1, 0, 0});
    world->SetShapeEnabled(shape, true);
    EXPECT_EQ(world->ShapeBody(shape), 0u);
    // No shape is made for a missing body, and 0 is returned as its id.
    EXPECT_EQ(world->AddShape(body, PhysicsShape::Sphere(1)), 0u);
    world->Step();
}

// Adds nothing of its own; it gives these tests an engine with a clock and a suite name.
class PhysicsSimulationTest : public parlor::test::EngineTest {};

TEST_F(PhysicsSimulationTest, StepsOncePerFrameWhileTheGameClockRuns) {
    auto* simulation = engine->Scenes().ActiveScene().CreateObject("Physics")->AddComponent<PhysicsSimulation>();
    int steps = 0;
    Connection counting = simulation->World().Stepped().Connect([&] { ++steps; });
    Tick(3);
    Tick(1, 0.25f);  // a long frame is still one fixed step
    // Three normal frames and one long one make 4 steps: frames count, not elapsed time.
    EXPECT_EQ(steps, 4);
    // With the clock stopped, frames go on but the world is not stepped.
    engine->GetTime().SetTimeScale(0);
    Tick(2);
    EXPECT_EQ(steps, 4);
    // The world's own counter agrees with the number of signals received.
    EXPECT_EQ(simulation->World().StepCount(), 4u);
}

}  // namespace
}  // namespace engine
