#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/world/ParticleSimulation.h"
#include "engine/world/Renderer2D.h"

namespace engine {

// Particles in world space, emitted at the object's position (see ParticleSimulation): sizes in
// world units, drawn through the camera in the world's sorting order.
class ParticleEmitter : public Renderer2D {
public:
    using Burst = ParticleSimulation::Burst;
    using Shape = ParticleSimulation::Shape;
    using Settings = ParticleSimulation::Settings;

    ParticleEmitter() { _receivesUpdates = true; }

    Settings& Config() { return _simulation.Config(); }
    const Settings& Config() const { return _simulation.Config(); }
    // Restarts the cycle (and the random sequence) and emits from now on.
    void Play() { _simulation.Play(); }
    void Stop(bool clear = false) { _simulation.Stop(clear); }
    bool IsEmitting() const { return _simulation.IsEmitting(); }
    void Emit(int count);
    size_t ParticleCount() const { return _simulation.ParticleCount(); }
    // Advances by `dt` seconds; Update calls it with the scaled frame time.
    void Simulate(float dt);
    ParticleSimulation& Simulation() { return _simulation; }

    void Populate(DrawList& list, const Camera& camera) const override;

protected:
    void Update(float dt) override { Simulate(dt); }

private:
    ParticleSimulation _simulation;
};

}  // namespace engine
