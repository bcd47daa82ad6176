#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace engine {

// CPU particles in whatever plane their owner works in (world units for the world emitter,
// canvas units for the UI one): emitted at an origin at a continuous rate and in timed bursts
// within a cycle, flying at a random speed within a direction cone under gravity, sizing and
// colouring over their life. With an attractor target each particle is drawn ever more strongly
// towards it and reaches it exactly as its life ends. A fixed seed repeats the same run.
class ParticleSimulation {
public:
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 0;
    };
    // Where particles start: the origin, or anywhere on the edges of a box centred on it (turned
    // with the owner), `shapeScale` wide and high.
    enum class Shape { Point, BoxEdge };
    struct Settings {
        float duration = 1;  // length of one cycle
        bool looping = true;
        float rate = 10;  // particles per second
        std::vector<Burst> bursts;
        float minLifetime = 1, maxLifetime = 1;
        float minSpeed = 1, maxSpeed = 1;
        float direction = 90;  // degrees, counter-clockwise from +x
        float spread = 360;    // full cone angle in degrees
        Vector2 gravity{0, 0};
        float startSize = 0.2f, endSize = 0.2f;
        Color startColor = Color::White();
        Color endColor = Color::White();
        size_t maxParticles = 1000;
        std::string sprite;
        // Texture-sheet animation: when not empty, a particle shows slot floor(life fraction ×
        // slots) instead of `sprite`, so the slots play over its life.
        std::vector<std::string> sheetSprites;
        uint64_t seed = 1;
        Shape shape = Shape::Point;
        Vector2 shapeScale{1, 1};
    };
    struct Particle {
        Vector2 position;  // free flight, before the attractor's pull
        Vector2 velocity;
        float age;
        float lifetime;
    };

    Settings& Config() { return _settings; }
    const Settings& Config() const { return _settings; }

    // Restarts the cycle (and the random sequence) and emits from now on.
    void Play();
    // Ends emission; `clear` also removes the live particles, which then never finish.
    void Stop(bool clear = false);
    bool IsEmitting() const { return _emitting; }
    void Emit(int count, Vector2 origin, float rotationDegrees);
    // Advances by `dt`: ages and moves the particles (ending those whose life is over), then
    // emits what the cycle's rate and bursts ask for.
    void Simulate(float dt, Vector2 origin, float rotationDegrees);
    void SetAttractor(std::optional<Vector2> target) { _attractor = target; }

    size_t ParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Where the particle shows: its free flight pulled towards the attractor, if any.
    Vector2 DrawnPosition(const Particle& particle) const;
    // Particles whose life ended so far since the last Play.
    int FinishedCount() const { return _finished; }

    // Once for every particle whose life ends (with an attractor: as it reaches the target).
    Signal<>& ParticleFinished() { return _particleFinished; }
    // Once per play, when emission is over and the last particle emitted has finished.
    Signal<>& LastParticleFinished() { return _lastParticleFinished; }

private:
    float Random(float min, float max);
    Vector2 StartPosition(Vector2 origin, float rotationDegrees);
    void EmitBursts(float from, float to, Vector2 origin, float rotationDegrees);

    Settings _settings;
    std::vector<Particle> _particles;
    std::optional<Vector2> _attractor;
    uint64_t _rng = 0;
    bool _seeded = false;  // seeded at the first particle, after the builder set the seed
    float _cycleTime = 0;
    double _rateCarry = 0;
    bool _emitting = true;
    int _emitted = 0;
    int _finished = 0;
    bool _lastRaised = false;
    Signal<> _particleFinished;
    Signal<> _lastParticleFinished;
};

}  // namespace engine
