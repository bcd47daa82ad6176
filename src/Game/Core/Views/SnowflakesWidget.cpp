/*
 * Fits a particle box to the camera's view whenever the snow is shown, and stops and deactivates
 * the emitter when it is hidden. Init must run before Show, which does nothing without the camera
 * manager that Init stores.
 */
#include "Game/Core/Views/SnowflakesWidget.h"

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor {

void SnowflakesWidget::Init(ContextBase& context) {
    _cameraManager = &context.GetService<CameraManager>();
    if (engine::ParticleEmitter* system = particles.Get()) system->Config().shape = engine::ParticleEmitter::Shape::BoxEdge;
}

void SnowflakesWidget::Show() {
    engine::ParticleEmitter* system = particles.Get();
    if (!system || !_cameraManager) return;
    float size = _cameraManager->CameraSize();
    float aspect = _cameraManager->CameraAspectRatio();
    // With a camera size of 5, an aspect of 0.5 and a padding of 0.5, the box is 5.5 wide and 10.5
    // high.
    system->Config().shapeScale = {2 * size * aspect + padding, 2 * size + padding};
    if (engine::Camera* camera = _cameraManager->Camera()) {
        engine::Vector3 at = camera->GetTransform().Position();
        GetTransform().SetPosition({at.x, at.y, 0});
    }
    // Hide leaves the object inactive, so it is activated again before playing.
    system->GetGameObject().SetActive(true);
    system->Play();
}

void SnowflakesWidget::Hide() {
    engine::ParticleEmitter* system = particles.Get();
    if (!system) return;
    system->Stop();
    system->GetGameObject().SetActive(false);
}

}  // namespace parlor
