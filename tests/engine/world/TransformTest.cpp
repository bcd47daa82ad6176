/*
 * Checks how poses combine through a parent and child, and what re-parenting does to them. The
 * tests build the same two-object chain, change it through the child's or parent's transform, and
 * compare floats within 1e-4.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Members initialise in declaration order, and each initialiser uses the one above it, so the
// engine must stay first and the child last.
struct Chain {
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    GameObject* parent = scene.CreateObject("Parent");
    GameObject* child = parent->CreateChild("Child");
    Chain() {
        parent->GetTransform().SetLocalPosition({10, 5, 1});
        parent->GetTransform().SetLocalRotation(90);
        parent->GetTransform().SetLocalScale({2, 2, 1});
        child->GetTransform().SetLocalPosition({1, 0, 2});
    }
};

TEST(TransformTest, WorldPoseComposesTheParentChain) {
    Chain c;
    Transform& t = c.child->GetTransform();
    // (1, 0) scaled by 2 and turned a quarter is (0, 2) from the parent's origin.
    ExpectNear(t.Position(), {10, 7, 3}, "position");
    EXPECT_NEAR(t.Rotation(), 90, 1e-4f);
    ExpectNear(t.LossyScale(), {2, 2, 1}, "scale");
    ExpectNear(t.TransformPoint({1, 0, 0}), {10, 9, 3}, "point");
    ExpectNear(t.InverseTransformPoint(t.TransformPoint({0.3f, -4, 1})), {0.3f, -4, 1}, "round trip");

    // The world setters have to undo the parent's pose: under a parent turned by 90, a world
    // rotation of 30 is stored as a local one of 30 - 90 = -60.
    t.SetPosition({0, 0, 0});
    ExpectNear(t.Position(), {0, 0, 0}, "set world position");
    t.SetRotation(30);
    EXPECT_NEAR(t.Rotation(), 30, 1e-4f);
    EXPECT_NEAR(t.LocalRotation(), -60, 1e-4f);
}

TEST(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
    Chain c;
    GameObject* other = c.scene.CreateObject("Other");
    other->GetTransform().SetLocalPosition({-3, 0, 0});
    other->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Transform& t = c.child->GetTransform();

    // Keeping the world pose means new local values: under a parent at x -3 with scale 0.5, world
    // x 10 becomes (10 + 3) / 0.5 = 26.
    c.child->SetParent(other, true);
    ExpectNear(t.Position(), {10, 7, 3}, "kept");
    EXPECT_NEAR(t.Rotation(), 90, 1e-4f);
    ExpectNear(t.LossyScale(), {2, 2, 1}, "kept scale");

    c.child->SetParent(nullptr, true);
    ExpectNear(t.LocalPosition(), {10, 7, 3}, "root local is world");

    Vector3 local = t.LocalPosition();
    c.child->SetParent(c.parent, false);
    ExpectNear(t.LocalPosition(), local, "local kept");
}

TEST(TransformTest, MirroredParentKeepsWorldPoseOnReparent) {
    Chain c;
    c.parent->GetTransform().SetLocalScale({1, -1, 1});
    // The point lies off both axes, so a mirror lost or applied to the wrong axis would move it.
    // It starts at (10.25, 6.5).
    Vector3 before = c.child->GetTransform().TransformPoint({0.5f, 0.25f, 0});
    c.child->SetParent(nullptr, true);
    c.child->SetParent(c.parent, true);
    ExpectNear(c.child->GetTransform().TransformPoint({0.5f, 0.25f, 0}), before, "mirrored");
}

}  // namespace
}  // namespace engine
