/*
 * Tints, places and plays the particle emitters under one object, then lets them run out. The
 * start colours cached by CacheBaseColors are what ApplyColor multiplies, so they must be read
 * before the first tint. StartEffect and StopEffect bracket the playing state, and Update switches
 * the object off when neither that state nor a live particle remains.
 */
#include "Game/Minigames/LiquidSort/Bottle/PooledSplashVFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor::liquidsort {

void PooledSplashVFX::Awake() {
    _rootParticle = GetComponent<engine::ParticleEmitter>();
    CacheBaseColors();
    Silence();
}

void PooledSplashVFX::OnAcquire() {
    _isActive = false;
    if (!_rootParticle) _rootParticle = GetComponent<engine::ParticleEmitter>();
    // Cached once: reading again after a pour would take the tinted colours for the base.
    if (_cachedBaseColors.empty()) CacheBaseColors();
    // Lent, it shows nothing until its flow begins.
    Silence();
}

void PooledSplashVFX::Silence() {
    for (engine::ParticleEmitter* system : GetGameObject().GetComponentsInChildren<engine::ParticleEmitter>(true)) system->Stop(true);
}

void PooledSplashVFX::CacheBaseColors() {
    if (_colorConfigs.empty()) return;
    _cachedBaseColors.assign(_colorConfigs.size(), engine::Color::Clear());
    for (size_t i = 0; i < _colorConfigs.size(); ++i)
        if (engine::ParticleEmitter* system = _colorConfigs[i].particleSystem.Get()) _cachedBaseColors[i] = system->Config().startColor;
}

void PooledSplashVFX::ApplyColor(engine::Color liquidColor) {
    // Base colours are matched to configs by index; a cache of another size would pair them
    // wrongly, so no tint is applied.
    if (_colorConfigs.empty() || _cachedBaseColors.size() != _colorConfigs.size()) return;
    for (size_t i = 0; i < _colorConfigs.size(); ++i) {
        engine::ParticleEmitter* system = _colorConfigs[i].particleSystem.Get();
        if (!system || !_colorConfigs[i].applyColor) continue;
        // Taken from the cache, not the emitter, so tints do not build up: with base 0.5, a
        // channel of 0.8 gives 0.4 on every pour, not 0.4 and then 0.32.
        const engine::Color base = _cachedBaseColors[i];
        system->Config().startColor = {liquidColor.r * base.r, liquidColor.g * base.g, liquidColor.b * base.b, liquidColor.a * base.a};
    }
}

void PooledSplashVFX::StartEffect(engine::Color liquidColor, engine::Vector3 worldPosition) {
    ApplyColor(liquidColor);
    GetTransform().SetPosition(worldPosition);
    // Update may have switched the object off while it was lent but not yet playing.
    GetGameObject().SetActive(true);
    // The root system and the ones under it.
    for (engine::ParticleEmitter* system : GetGameObject().GetComponentsInChildren<engine::ParticleEmitter>()) system->Play();
    _isActive = true;
}

void PooledSplashVFX::UpdatePosition(engine::Vector3 worldPosition) {
    if (_isActive) GetTransform().SetPosition(worldPosition);
}

void PooledSplashVFX::StopEffect() {
    if (!_isActive) return;
    // Emission ends; the live particles finish their flight.
    for (engine::ParticleEmitter* system : GetGameObject().GetComponentsInChildren<engine::ParticleEmitter>()) system->Stop(false);
    _isActive = false;
}

bool PooledSplashVFX::HasLiveParticles() const {
    for (engine::ParticleEmitter* system : GetGameObject().GetComponentsInChildren<engine::ParticleEmitter>())
        if (system->IsEmitting() || system->ParticleCount() > 0) return true;
    return false;
}

void PooledSplashVFX::Update(float) {
    if (!_isActive && !HasLiveParticles()) GetGameObject().SetActive(false);
}

}  // namespace parlor::liquidsort
