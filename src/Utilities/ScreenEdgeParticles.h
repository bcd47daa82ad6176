#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class ParticleEmitter;
}  // namespace engine

namespace parlor {

// Keeps the particle emitter on its object stretched along the edges of a camera's view, so
// sparkles run round the screen whatever its shape.
class ScreenEdgeParticles : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;  // the main camera when none is set at start
    float distanceFromCamera = 5;
    float padding = 0.5f;
    engine::Ref<engine::ParticleEmitter> currentParticleSystem;  // set at start

    // Height of the view at `distance` in front of the camera.
    static float VisibleHeight(bool orthographic, float orthographicSize, float fieldOfViewDegrees, float distance);
    // The emitter box for a view `height` high with the width-to-height `aspect`.
    static engine::Vector3 EdgeScale(float height, float aspect, float padding);

protected:
    void Start() override;
    void LateUpdate(float dt) override;
};

}  // namespace parlor
