/*
 * Ties a particle simulation to the object's transform and draws each live particle as a
 * screen-aligned quad. Position and rotation are read only when emitting or simulating, so
 * particles already in flight do not follow the object when it moves.
 */
#include "engine/world/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/world/Camera.h"

namespace engine {

namespace {

// Needs a non-empty sheet, as slots - 1 would wrap around otherwise. With 4 slots, a fraction of
// 0.6 gives 2.4 and so slot 2, while 1.0 gives 4 and is held to 3.
const std::string& SheetSprite(const ParticleSimulation::Settings& settings, float lifeFraction) {
    size_t slots = settings.sheetSprites.size();
    auto slot = static_cast<size_t>(std::max(0.0f, lifeFraction) * static_cast<float>(slots));
    return settings.sheetSprites[std::min(slot, slots - 1)];
}

}  // namespace

void ParticleEmitter::Emit(int count) {
    _simulation.Emit(count, GetTransform().Position().XY(), GetTransform().Rotation());
}

void ParticleEmitter::Simulate(float dt) {
    _simulation.Simulate(dt, GetTransform().Position().XY(), GetTransform().Rotation());
}

void ParticleEmitter::Populate(DrawList& list, const Camera& camera) const {
    const Settings& settings = _simulation.Config();
    Color tint = GetColor();
    float ppu = camera.PixelsPerUnit();
    for (const auto& p : _simulation.Particles()) {
        float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
        // Half the side in pixels: a size of 0.2 at 100 pixels per unit gives 10.
        float half = Lerp(settings.startSize, settings.endSize, t) * ppu * 0.5f;
        Color c = Lerp(settings.startColor, settings.endColor, t);
        Vector2 position = _simulation.DrawnPosition(p);
        DrawItem item;
        item.kind = DrawKind::Quad;
        item.sprite = settings.sheetSprites.empty() ? settings.sprite : SheetSprite(settings, t);
        item.color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        Vector2 s = camera.WorldToScreenPoint(Vector3{position.x, position.y, 0});
        // The corner order matters: MaskClipper pairs these four with UVs (0,0), (0,1), (1,1) and
        // (1,0).
        item.corners[0] = {s.x - half, s.y + half};
        item.corners[1] = {s.x - half, s.y - half};
        item.corners[2] = {s.x + half, s.y - half};
        item.corners[3] = {s.x + half, s.y + half};
        list.Add(std::move(item));
    }
}

}  // namespace engine
