#include "engine/world/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegrees = 0.017453292519943295f;
// The rate's running count is a sum of frame times; a whole particle counts within this.
constexpr double kCountEpsilon = 1e-6;
// Ages are sums of frame times too: a life of 30 frames ends on the 30th.
constexpr float kAgeEpsilon = 1e-5f;
}  // namespace

void ParticleSimulation::Play() {
    _seeded = false;
    _cycleTime = 0;
    _rateCarry = 0;
    _emitting = true;
    // Particles still flying (emitted by hand just before, say) belong to this play's end.
    _emitted = static_cast<int>(_particles.size());
    _finished = 0;
    _lastRaised = false;
}

void ParticleSimulation::Stop(bool clear) {
    _emitting = false;
    if (!clear) return;
    // Cleared particles never finish, so the play ends without its last-particle signal.
    _particles.clear();
    _lastRaised = true;
}

float ParticleSimulation::Random(float min, float max) {
    if (!_seeded) {
        _rng = _settings.seed;
        _seeded = true;
    }
    // splitmix64: small, fast and the same on every platform.
    uint64_t z = (_rng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    float unit = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    return min + (max - min) * unit;
}

Vector2 ParticleSimulation::StartPosition(Vector2 origin, float rotationDegrees) {
    if (_settings.shape != Shape::BoxEdge) return origin;
    // A uniform point along the perimeter, walked counter-clockwise from the bottom-left corner.
    float w = std::fabs(_settings.shapeScale.x), h = std::fabs(_settings.shapeScale.y);
    float d = Random(0, 2 * (w + h));
    Vector2 local;
    if (d < w) local = {-w / 2 + d, -h / 2};
    else if ((d -= w) < h) local = {w / 2, -h / 2 + d};
    else if ((d -= h) < w) local = {w / 2 - d, h / 2};
    else local = {-w / 2, h / 2 - (d - w)};
    float r = rotationDegrees * kDegrees;
    return origin + Vector2{local.x * std::cos(r) - local.y * std::sin(r), local.x * std::sin(r) + local.y * std::cos(r)};
}

void ParticleSimulation::Emit(int count, Vector2 origin, float rotationDegrees) {
    for (int i = 0; i < count && _particles.size() < _settings.maxParticles; ++i) {
        Vector2 start = StartPosition(origin, rotationDegrees);
        float angle = (_settings.direction + Random(-0.5f, 0.5f) * _settings.spread) * kDegrees;
        float speed = Random(_settings.minSpeed, _settings.maxSpeed);
        _particles.push_back({start, Vector2{std::cos(angle), std::sin(angle)} * speed, 0,
                              Random(_settings.minLifetime, _settings.maxLifetime)});
        ++_emitted;
        _lastRaised = false;
    }
}

void ParticleSimulation::EmitBursts(float from, float to, Vector2 origin, float rotationDegrees) {
    for (const Burst& b : _settings.bursts)
        if (b.time >= from && b.time < to) Emit(b.count, origin, rotationDegrees);
}

Vector2 ParticleSimulation::DrawnPosition(const Particle& p) const {
    if (!_attractor) return p.position;
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
    // The pull grows with the square of the life spent: the particle drifts out, then homes in.
    return Lerp(p.position, *_attractor, t * t);
}

void ParticleSimulation::Simulate(float dt, Vector2 origin, float rotationDegrees) {
    if (dt <= 0) return;
    size_t before = _particles.size();
    std::erase_if(_particles, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime - kAgeEpsilon;
    });
    int ended = static_cast<int>(before - _particles.size());
    for (Particle& p : _particles) {
        p.velocity += _settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    if (_emitting) {
        float duration = _settings.duration > 0 ? _settings.duration : 1;
        float from = _cycleTime, to = _cycleTime + dt;
        EmitBursts(from, to, origin, rotationDegrees);
        // A cycle that ends within this step emits at its rate only up to its end.
        float emitting = _settings.looping ? dt : std::min(to, duration) - from;
        _rateCarry += static_cast<double>(_settings.rate) * std::max(0.0f, emitting);
        int continuous = static_cast<int>(std::floor(_rateCarry + kCountEpsilon));
        _rateCarry = std::max(0.0, _rateCarry - continuous);
        Emit(continuous, origin, rotationDegrees);
        if (to < duration) {
            _cycleTime = to;
        } else if (_settings.looping) {
            // Bursts early in the next cycle still fire when a long frame crosses the boundary.
            _cycleTime = std::fmod(to, duration);
            EmitBursts(0, _cycleTime, origin, rotationDegrees);
        } else {
            _cycleTime = duration;
            _emitting = false;
        }
    }
    // Listeners run after the step, so they may play, stop or emit again.
    _finished += ended;
    for (int i = 0; i < ended; ++i) _particleFinished.Emit();
    if (!_emitting && _particles.empty() && _emitted > 0 && !_lastRaised) {
        _lastRaised = true;
        _lastParticleFinished.Emit();
    }
}

}  // namespace engine
