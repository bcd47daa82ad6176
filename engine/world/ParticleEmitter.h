#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/world/Renderer2D.h"

namespace engine {

// Simple CPU particles in world space: emitted at the object's position at a continuous rate and
// in timed bursts within a cycle, flying at a random speed within a direction cone under gravity,
// shrinking or growing and changing colour over their life. A fixed seed repeats the same run.
class ParticleEmitter : public Renderer2D {
public:
    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 0;
    };
    // Where particles start: the object's position, or anywhere on the edges of a box centred on
    // it (turned with the object), `shapeScale` world units wide and high.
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
        float startSize = 0.2f, endSize = 0.2f;  // world units
        Color startColor = Color::White();
        Color endColor = Color::White();
        size_t maxParticles = 1000;
        std::string sprite;
        uint64_t seed = 1;
        Shape shape = Shape::Point;
        Vector2 shapeScale{1, 1};
    };

    ParticleEmitter() { _receivesUpdates = true; }

    Settings& Config() { return _settings; }
    const Settings& Config() const { return _settings; }
    // Restarts the cycle (and the random sequence) and emits from now on.
    void Play();
    void Stop(bool clear = false);
    bool IsEmitting() const { return _emitting; }
    void Emit(int count);
    size_t ParticleCount() const { return _particles.size(); }
    // Advances by `dt` seconds; Update calls it with the scaled frame time.
    void Simulate(float dt);

    void Populate(DrawList& list, const Camera& camera) const override;

protected:
    void Update(float dt) override { Simulate(dt); }

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age;
        float lifetime;
    };
    float Random(float min, float max);
    Vector2 StartPosition(Vector2 origin);
    void EmitBursts(float from, float to);

    Settings _settings;
    std::vector<Particle> _particles;
    uint64_t _rng = 0;
    bool _seeded = false;  // seeded at the first draw, after the builder set the seed
    float _cycleTime = 0;
    float _rateCarry = 0;
    bool _emitting = true;
};

}  // namespace engine
