/*
 * Fits an emitter's edge-shaped box to what the camera sees, recomputed in each LateUpdate so that
 * changes of zoom or window shape are followed. Start finds the camera and the emitter that
 * LateUpdate then uses. Without a camera nothing moves; without an emitter only the object does.
 */
#include "Utilities/ScreenEdgeParticles.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"
#include "Utilities/MathUtils.h"

namespace parlor {

float ScreenEdgeParticles::VisibleHeight(bool orthographic, float orthographicSize, float fieldOfViewDegrees, float distance) {
    if (orthographic) return 2 * orthographicSize;
    // Half the angle spans half the height: 60 degrees at distance 5 gives 2 * 5 * tan(30
    // degrees), about 5.77.
    return 2 * distance * std::tan(MathUtils::Radians(fieldOfViewDegrees * 0.5f));
}

engine::Vector3 ScreenEdgeParticles::EdgeScale(float height, float aspect, float padding) {
    // Padding is added once per axis, not per side: height 10, aspect 1.6 and padding 0.5 give
    // 16.5 by 10.5.
    return {height * aspect + padding, height + padding, 0};
}

void ScreenEdgeParticles::Start() {
    if (!mainCamera) mainCamera = engine::Camera::Main(GetEngine());
    currentParticleSystem = GetComponent<engine::ParticleEmitter>();
    if (auto* emitter = currentParticleSystem.Get()) emitter->Config().shape = engine::ParticleEmitter::Shape::BoxEdge;
}

void ScreenEdgeParticles::LateUpdate(float /*dt*/) {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    // The 2D camera looks down -z; only x and y place the emitter, z keeps it in front.
    engine::Transform& eye = camera->GetTransform();
    GetTransform().SetPosition(eye.Position() + engine::Vector3{0, 0, -distanceFromCamera});
    GetTransform().SetRotation(eye.Rotation());
    engine::Vector2 screen = camera->ScreenSize();
    float height = VisibleHeight(true, camera->OrthographicSize(), 0, distanceFromCamera);
    engine::Vector3 scale = EdgeScale(height, screen.x / screen.y, padding);
    if (auto* emitter = currentParticleSystem.Get()) emitter->Config().shapeScale = {scale.x, scale.y};
}

}  // namespace parlor
