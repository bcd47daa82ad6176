/*
 * Drives a particle simulation from the component's lifecycle and draws each particle as a quad.
 * Update picks the clock and calls Simulate, which refreshes the attractor before it steps. The
 * simulation runs in the rectangle's local space, and Populate takes the particles to the screen
 * through the rectangle's matrix, so live particles move along with the rectangle.
 */
#include "engine/ui/UiParticleEmitter.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiParticleEmitter::UiParticleEmitter() {
    _receivesUpdates = true;
    SetRaycastTarget(false);
    // Nothing is emitted until Play, which OnEnable calls when playOnEnable is set.
    _simulation.Stop();
}

void UiParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void UiParticleEmitter::Emit(int count) { _simulation.Emit(count, {}, 0); }

void UiParticleEmitter::Simulate(float dt) {
    // The target is followed into this rectangle's space every step, so it may move.
    Transform* target = attractorTarget.Get();
    // A target that is unset or gone clears the attractor, so particles do not keep flying to its
    // last position.
    if (target) _simulation.SetAttractor(Rect().InverseTransformPoint(target->Position()).XY());
    else _simulation.SetAttractor(std::nullopt);
    _simulation.Simulate(dt, {}, 0);
}

void UiParticleEmitter::Update(float dt) { Simulate(unscaledTime ? GetEngine().GetTime().UnscaledDeltaTime() : dt); }

void UiParticleEmitter::Populate(DrawList& list, float alpha) const {
    if (_simulation.ParticleCount() == 0) return;
    const Settings& settings = _simulation.Config();
    Matrix2D toScreen = Rect().LocalToWorldMatrix();
    Color tint = GetColor();
    for (const auto& p : _simulation.Particles()) {
        // Share of life used up, 0 at birth and 1 at the end; a lifetime of zero counts as ended
        // instead of dividing by zero. At age 0.5 of 2, t is 0.25, so sizes 10 to 2 give 8 and a
        // half of 4.
        float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
        float half = Lerp(settings.startSize, settings.endSize, t) * 0.5f;
        Color c = Lerp(settings.startColor, settings.endColor, t);
        Vector2 at = _simulation.DrawnPosition(p);
        DrawItem item;
        item.kind = DrawKind::Quad;
        item.sprite = settings.sprite;
        // The inherited alpha fades the alpha channel and leaves the colour channels as they are.
        item.color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha};
        // Corners are offset before the transform, so the rectangle's rotation and scale also
        // apply to the quads.
        item.corners[0] = toScreen.MultiplyPoint(Vector2{at.x - half, at.y - half});
        item.corners[1] = toScreen.MultiplyPoint(Vector2{at.x - half, at.y + half});
        item.corners[2] = toScreen.MultiplyPoint(Vector2{at.x + half, at.y + half});
        item.corners[3] = toScreen.MultiplyPoint(Vector2{at.x + half, at.y - half});
        list.Add(std::move(item));
    }
}

}  // namespace engine
