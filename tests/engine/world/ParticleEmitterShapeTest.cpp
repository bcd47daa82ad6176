/*
 * Checks where particles are born for two emitter shapes. The emitter is asked for its quads
 * directly, and their screen centres are turned back into world points, so the checks see what
 * would be drawn. Speed is zero and the engine is never ticked, so a particle is still at its
 * birth point when it is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"

namespace engine {
namespace {

// World positions of the particles, read back from their quads.
std::vector<Vector3> Positions(const ParticleEmitter& emitter, const Camera& camera) {
    DrawList list;
    emitter.Populate(list, camera);
    std::vector<Vector3> out;
    for (const DrawItem& item : list.Items()) {
        // Corners 0 and 2 are opposite, so their midpoint is the quad's centre whatever its size
        // or turn.
        Vector2 centre = (item.corners[0] + item.corners[2]) * 0.5f;
        out.push_back(camera.ScreenToWorldPoint(centre));
    }
    return out;
}

TEST(ParticleEmitterShapeTest, BoxEdgeEmitsAlongAllFourSidesOfTheTurnedBox) {
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    auto* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
    camera->SetScreenSize({1000, 1000});
    GameObject* frame = scene.CreateObject("Frame");
    frame->GetTransform().SetPosition({1, 2, 0});
    frame->GetTransform().SetRotation(90);
    auto* emitter = frame->AddComponent<ParticleEmitter>();
    emitter->Config().shape = ParticleEmitter::Shape::BoxEdge;
    emitter->Config().shapeScale = {4, 2};
    emitter->Config().minSpeed = emitter->Config().maxSpeed = 0;
    emitter->Emit(400);

    // The set collects side codes: 0 right, 1 left, 2 top, 3 bottom. Four entries mean that no
    // side was left out, which the position checks alone would not notice.
    std::set<int> sides;
    for (Vector3 p : Positions(*emitter, *camera)) {
        // Turned by 90 degrees the 4 x 2 box stands 2 wide and 4 high around (1, 2).
        float dx = p.x - 1, dy = p.y - 2;
        // A vertical side has |dx| = 1 with |dy| up to 2. Without the turn the sides would be at
        // |dx| = 2, and particles there would fail both tests. A particle on a corner passes both
        // and counts for two sides.
        bool onVertical = std::fabs(std::fabs(dx) - 1) < 1e-3f && std::fabs(dy) <= 2 + 1e-3f;
        bool onHorizontal = std::fabs(std::fabs(dy) - 2) < 1e-3f && std::fabs(dx) <= 1 + 1e-3f;
        EXPECT_TRUE(onVertical || onHorizontal) << p.x << ", " << p.y;
        if (onVertical) sides.insert(dx > 0 ? 0 : 1);
        if (onHorizontal) sides.insert(dy > 0 ? 2 : 3);
    }
    EXPECT_EQ(sides.size(), 4u);
}

TEST(ParticleEmitterShapeTest, PointShapeStartsAtTheObject) {
    Engine engine;
    Scene& scene = engine.Scenes().ActiveScene();
    auto* camera = scene.CreateObject("Camera")->AddComponent<Camera>();
    camera->SetScreenSize({1000, 1000});
    GameObject* spark = scene.CreateObject("Spark");
    spark->GetTransform().SetPosition({-1, 0.5f, 0});
    auto* emitter = spark->AddComponent<ParticleEmitter>();
    emitter->Config().minSpeed = emitter->Config().maxSpeed = 0;
    emitter->Config().shapeScale = {4, 2};  // ignored by the point shape
    emitter->Emit(5);
    for (Vector3 p : Positions(*emitter, *camera)) {
        EXPECT_NEAR(p.x, -1, 1e-3f);
        EXPECT_NEAR(p.y, 0.5f, 1e-3f);
    }
}

}  // namespace
}  // namespace engine
