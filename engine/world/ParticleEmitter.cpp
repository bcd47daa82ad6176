#include "engine/world/ParticleEmitter.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/world/Camera.h"

namespace engine {

void ParticleEmitter::Play() {
    _seeded = false;
    _cycleTime = 0;
    _rateCarry = 0;
    _emitting = true;
}

void ParticleEmitter::Stop(bool clear) {
    _emitting = false;
    if (clear) _particles.clear();
}

float ParticleEmitter::Random(float min, float max) {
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

Vector2 ParticleEmitter::StartPosition(Vector2 origin) {
    if (_settings.shape != Shape::BoxEdge) return origin;
    // A uniform point along the perimeter, walked counter-clockwise from the bottom-left corner.
    float w = std::fabs(_settings.shapeScale.x), h = std::fabs(_settings.shapeScale.y);
    float d = Random(0, 2 * (w + h));
    Vector2 local;
    if (d < w) local = {-w / 2 + d, -h / 2};
    else if ((d -= w) < h) local = {w / 2, -h / 2 + d};
    else if ((d -= h) < w) local = {w / 2 - d, h / 2};
    else local = {-w / 2, h / 2 - (d - w)};
    float r = GetTransform().Rotation() * 0.017453292519943295f;
    return origin + Vector2{local.x * std::cos(r) - local.y * std::sin(r), local.x * std::sin(r) + local.y * std::cos(r)};
}

void ParticleEmitter::Emit(int count) {
    Vector3 origin = GetTransform().Position();
    for (int i = 0; i < count && _particles.size() < _settings.maxParticles; ++i) {
        Vector2 start = StartPosition(origin.XY());
        float angle = (_settings.direction + Random(-0.5f, 0.5f) * _settings.spread) * 0.017453292519943295f;
        float speed = Random(_settings.minSpeed, _settings.maxSpeed);
        _particles.push_back({start, Vector2{std::cos(angle), std::sin(angle)} * speed, 0,
                              Random(_settings.minLifetime, _settings.maxLifetime)});
    }
}

void ParticleEmitter::EmitBursts(float from, float to) {
    for (const Burst& b : _settings.bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    std::erase_if(_particles, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : _particles) {
        p.velocity += _settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    if (!_emitting) return;
    float duration = _settings.duration > 0 ? _settings.duration : 1;
    float from = _cycleTime, to = _cycleTime + dt;
    EmitBursts(from, to);
    _rateCarry += _settings.rate * dt;
    int continuous = static_cast<int>(_rateCarry);
    _rateCarry -= static_cast<float>(continuous);
    Emit(continuous);
    if (to < duration) {
        _cycleTime = to;
    } else if (_settings.looping) {
        // Bursts early in the next cycle still fire when a long frame crosses the boundary.
        _cycleTime = std::fmod(to, duration);
        EmitBursts(0, _cycleTime);
    } else {
        _cycleTime = duration;
        _emitting = false;
    }
}

void ParticleEmitter::Populate(DrawList& list, const Camera& camera) const {
    Color tint = GetColor();
    float ppu = camera.PixelsPerUnit();
    for (const Particle& p : _particles) {
        float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
        float half = Lerp(_settings.startSize, _settings.endSize, t) * ppu * 0.5f;
        Color c = Lerp(_settings.startColor, _settings.endColor, t);
        DrawItem item;
        item.kind = DrawKind::Quad;
        item.sprite = _settings.sprite;
        item.color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        Vector2 s = camera.WorldToScreenPoint(Vector3{p.position.x, p.position.y, 0});
        item.corners[0] = {s.x - half, s.y + half};
        item.corners[1] = {s.x - half, s.y - half};
        item.corners[2] = {s.x + half, s.y - half};
        item.corners[3] = {s.x + half, s.y + half};
        list.Add(std::move(item));
    }
}

}  // namespace engine
