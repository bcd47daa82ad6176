#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

namespace parlor::liquidsort {

// Three bottle-wide effects, for the bottle's object template to start and stop; a start shows
// the system and plays it, a stop ends emission and lets the live particles finish.
class BottleVFXController : public engine::Component {
public:
    engine::Ref<engine::ParticleEmitter> bottleRevealParticles;
    engine::Ref<engine::ParticleEmitter> bottleWinParticles;
    engine::Ref<engine::ParticleEmitter> hiddenBoxRevealParticles;

    BottleVFXController() { _receivesUpdates = false; }

    void StartBottleRevealEffect() { PlaySystem(bottleRevealParticles); }
    void StopBottleRevealEffect() { StopSystem(bottleRevealParticles); }
    void StartBottleWinEffect() { PlaySystem(bottleWinParticles); }
    void StopBottleWinEffect() { StopSystem(bottleWinParticles); }
    void StartHiddenBoxRevealEffect() { PlaySystem(hiddenBoxRevealParticles); }
    void StopHiddenBoxRevealEffect() { StopSystem(hiddenBoxRevealParticles); }

private:
    static void PlaySystem(const engine::Ref<engine::ParticleEmitter>& system);
    static void StopSystem(const engine::Ref<engine::ParticleEmitter>& system);
};

}  // namespace parlor::liquidsort
