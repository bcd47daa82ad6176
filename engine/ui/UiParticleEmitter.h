#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/world/ParticleSimulation.h"

namespace engine {

// Particles on a UI canvas (see ParticleSimulation), in the emitter rectangle's own space:
// emitted at its pivot, sizes and speeds in canvas units, drawn in the canvas's order and tinted
// by the graphic's colour and the canvas groups above. With `attractorTarget` set, every
// particle flies to that object and reaches it as its life ends, which raises ParticleFinished;
// LastParticleFinished follows once the play has emitted all it will and the last has landed.
// Unlike the world emitter it waits for Play (or `playOnEnable`).
class UiParticleEmitter : public Graphic {
public:
    using Burst = ParticleSimulation::Burst;
    using Settings = ParticleSimulation::Settings;

    UiParticleEmitter();

    Settings& Config() { return _simulation.Config(); }
    const Settings& Config() const { return _simulation.Config(); }
    void Play() { _simulation.Play(); }
    void Stop(bool clear = false) { _simulation.Stop(clear); }
    bool IsEmitting() const { return _simulation.IsEmitting(); }
    void Emit(int count);
    size_t ParticleCount() const { return _simulation.ParticleCount(); }
    void Simulate(float dt);
    const ParticleSimulation& Simulation() const { return _simulation; }

    Signal<>& ParticleFinished() { return _simulation.ParticleFinished(); }
    Signal<>& LastParticleFinished() { return _simulation.LastParticleFinished(); }

    void Populate(DrawList& list, float alpha) const override;

    Ref<Transform> attractorTarget;
    bool playOnEnable = false;
    bool unscaledTime = false;

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    ParticleSimulation _simulation;
};

}  // namespace engine
