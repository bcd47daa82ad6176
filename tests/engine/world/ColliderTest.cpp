/*
 * Puts a box, a circle and a polygon on one object that is moved, turned and scaled, then asks the
 * three about the same world points. A shape that ignored part of the transform would answer at
 * least one row wrongly.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/PolygonCollider2D.h"

namespace engine {
namespace {

TEST(Collider2DTest, ShapesFollowTheirTransform) {
    Engine engine;
    GameObject* o = engine.Scenes().ActiveScene().CreateObject("Piece");
    o->GetTransform().SetLocalPosition({10, 0, 0});
    o->GetTransform().SetLocalRotation(90);
    o->GetTransform().SetLocalScale({2, 2, 1});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({2, 1});  // 4 x 2 world units, turned upright: 2 wide, 4 high
    auto* circle = o->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);
    circle->SetOffset({2, 0});  // local (2, 0) is world (10, 4)
    // Scale, turn and move take local (x, y) to world (10 - 2y, 2x), so the L covers x 8 to 10
    // with y 0 to 4, and x 6 to 8 with y 0 to 2.
    auto* poly = o->AddComponent<PolygonCollider2D>();
    // An L: the unit squares (0..2, 0..1) and (0..1, 1..2) in local space.
    poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});

    struct Case {
        Vector2 world;
        bool box, circle, poly;
    };
    // World (7, 3) is local (1.5, 1.5), the notch of the L, which a bounding box test would
    // accept. (9.5, 2.5) is above the box and about 1.58 from the circle's centre, beyond its
    // world radius of 1.
    const Case cases[] = {
        {{9.9f, 0.1f}, true, false, true},   {{10.9f, 1.9f}, true, false, false}, {{11.1f, 0}, false, false, false},
        {{9.9f, 3.9f}, false, true, true},   {{10, 4.9f}, false, true, false},     {{7, 1}, false, false, true},
        {{7, 3}, false, false, false},       {{9.5f, 2.5f}, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box->OverlapPoint(c.world), c.box) << c.world.x << "," << c.world.y;
        EXPECT_EQ(circle->OverlapPoint(c.world), c.circle) << c.world.x << "," << c.world.y;
        EXPECT_EQ(poly->OverlapPoint(c.world), c.poly) << c.world.x << "," << c.world.y;
    }
}

}  // namespace
}  // namespace engine
