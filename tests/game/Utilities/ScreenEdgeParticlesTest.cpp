/*
 * Checks a component that fits a particle emitter's box edge to the area the camera shows. Static
 * helpers work out the visible height and the box scale. On each tick the component writes that
 * scale to the emitter and moves and turns its own object with the camera; without a camera it
 * leaves both as they are.
 */
#include "Utilities/ScreenEdgeParticles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor {
namespace {

TEST(ScreenEdgeParticles, VisibleHeightOfBothKindsOfCamera) {
    // An orthographic view is twice its size high, 2 * 5 = 10. A perspective view is 2 * distance
    // * tan(half the angle), here 10 * tan(30°) = 5.774.
    EXPECT_FLOAT_EQ(ScreenEdgeParticles::VisibleHeight(true, 5, 60, 5), 10);
    EXPECT_NEAR(ScreenEdgeParticles::VisibleHeight(false, 5, 60, 5), 2 * 5 * std::tan(30 * 3.14159265f / 180), 1e-4f);
    EXPECT_NEAR(ScreenEdgeParticles::VisibleHeight(false, 5, 60, 5), 5.774f, 1e-3f);
    // Width is height times aspect plus the margin, 10 * 2 + 0.5 = 20.5, and height is 10 + 0.5;
    // the box stays flat in z.
    engine::Vector3 scale = ScreenEdgeParticles::EdgeScale(10, 2, 0.5f);
    EXPECT_FLOAT_EQ(scale.x, 20.5f);
    EXPECT_FLOAT_EQ(scale.y, 10.5f);
    EXPECT_FLOAT_EQ(scale.z, 0);
}

TEST(ScreenEdgeParticles, StretchesTheEmitterAlongTheMainCamerasView) {
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().ActiveScene();
    auto* camera = scene.CreateObject("Camera")->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5);
    camera->SetScreenSize({2000, 1000});  // aspect 2
    camera->GetTransform().SetPosition({3, 4, -10});
    camera->GetTransform().SetRotation(15);

    engine::GameObject* sparkles = scene.CreateObject("Sparkles");
    auto* emitter = sparkles->AddComponent<engine::ParticleEmitter>();
    sparkles->AddComponent<ScreenEdgeParticles>();
    engine.Tick(1.0f / 60);

    EXPECT_EQ(emitter->Config().shape, engine::ParticleEmitter::Shape::BoxEdge);
    EXPECT_FLOAT_EQ(emitter->Config().shapeScale.x, 20.5f);
    EXPECT_FLOAT_EQ(emitter->Config().shapeScale.y, 10.5f);
    engine::Vector3 at = sparkles->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 4);
    // Depth isn't copied from the camera: the object sits 5 units lower in z, -10 - 5 = -15.
    EXPECT_FLOAT_EQ(at.z, -15);
    EXPECT_NEAR(sparkles->GetTransform().Rotation(), 15, 1e-4f);

    // The box follows a camera that moves and a window that changes shape.
    camera->GetTransform().SetPosition({0, 0, -10});
    camera->SetScreenSize({1000, 1000});
    engine.Tick(1.0f / 60);
    // The aspect is now 1, so the width is 10 * 1 + 0.5. A fit made only at the start would still
    // give 20.5.
    EXPECT_FLOAT_EQ(emitter->Config().shapeScale.x, 10.5f);
    EXPECT_FLOAT_EQ(sparkles->GetTransform().Position().x, 0);
}

TEST(ScreenEdgeParticles, WithoutACameraNothingMoves) {
    engine::Engine engine;
    engine::GameObject* sparkles = engine.Scenes().ActiveScene().CreateObject("Sparkles");
    auto* emitter = sparkles->AddComponent<engine::ParticleEmitter>();
    // Placed away from the origin so that a move to a default position would show.
    sparkles->GetTransform().SetPosition({1, 1, 0});
    sparkles->AddComponent<ScreenEdgeParticles>();
    engine.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(sparkles->GetTransform().Position().x, 1);
    // The test never sets a scale, so 1 is the emitter's own starting value.
    EXPECT_FLOAT_EQ(emitter->Config().shapeScale.x, 1);
}

}  // namespace
}  // namespace parlor
