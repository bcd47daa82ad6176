/*
 * Starts and stops a bottle's particle effects, each one a root emitter together with the emitters
 * below it, and does nothing for an effect that is not set.
 */
#include "Game/Minigames/LiquidSort/Bottle/BottleVFXController.h"

#include "engine/core/GameObject.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor::liquidsort {

void BottleVFXController::PlaySystem(const engine::Ref<engine::ParticleEmitter>& system) {
    engine::ParticleEmitter* emitter = system.Get();
    if (!emitter) return;
    // Activation comes first, so that the emitters are on an active object when they are played.
    emitter->GetGameObject().SetActive(true);
    for (engine::ParticleEmitter* each : emitter->GetGameObject().GetComponentsInChildren<engine::ParticleEmitter>()) each->Play();
}

void BottleVFXController::StopSystem(const engine::Ref<engine::ParticleEmitter>& system) {
    engine::ParticleEmitter* emitter = system.Get();
    if (!emitter) return;
    for (engine::ParticleEmitter* each : emitter->GetGameObject().GetComponentsInChildren<engine::ParticleEmitter>()) each->Stop(false);
}

}  // namespace parlor::liquidsort
