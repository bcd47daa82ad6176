/*
 * Records where the object has been and builds a ribbon mesh from those points. LateUpdate ages,
 * drops and appends points, oldest first; Populate only reads them, giving each point two vertices
 * across the path and each neighbouring pair two triangles.
 */
#include "engine/world/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

Vector2 ScreenOf(const Camera& camera, Vector2 world) { return camera.WorldToScreenPoint(Vector3{world.x, world.y, 0}); }

}  // namespace

void TrailRenderer::LateUpdate(float dt) {
    // Ageing runs before the emitting check, so a trail that has stopped emitting still fades out.
    for (Point& point : _points) point.age += dt;
    const float life = std::max(_time, 0.0f);
    _points.erase(std::remove_if(_points.begin(), _points.end(), [life](const Point& p) { return p.age > life; }), _points.end());
    if (!_emitting) return;
    const Vector3 world = GetTransform().Position();
    const Vector2 here{world.x, world.y};
    if (!_points.empty() && (_points.back().position - here).Length() < _minVertexDistance) {
        _points.back() = {here, 0};
        return;
    }
    _points.push_back({here, 0});
}

void TrailRenderer::Populate(DrawList& list, const Camera& camera) const {
    const size_t n = _points.size();
    // One point spans no segment, and the code below divides by the time and by n - 1.
    if (n < 2 || _time <= 0) return;
    DrawItem item;
    item.kind = DrawKind::Mesh;
    item.color = GetColor();
    const float ppu = camera.PixelsPerUnit();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 screen = ScreenOf(camera, _points[i].position);
        // An end point stands in for its missing neighbour, so the direction there is one-sided.
        const Vector2 from = ScreenOf(camera, _points[i > 0 ? i - 1 : i].position);
        const Vector2 to = ScreenOf(camera, _points[i + 1 < n ? i + 1 : i].position);
        Vector2 along = to - from;
        const float length = along.Length();
        along = length > 1e-6f ? along / length : Vector2{1, 0};
        const Vector2 normal{-along.y, along.x};
        // 1 at the head (just recorded), 0 at a point about to drop off.
        const float fresh = std::clamp(1 - _points[i].age / _time, 0.0f, 1.0f);
        // With the defaults, a point aged 0.125 s has fresh 0.5 and a width of 0.25 units, half of
        // it to each side.
        const float half = Lerp(_endWidth, _startWidth, fresh) * ppu * 0.5f;
        const Color tint{1, 1, 1, fresh};
        const float u = static_cast<float>(i) / static_cast<float>(n - 1);
        item.vertices.push_back({screen + normal * half, {u, 0}, tint});
        item.vertices.push_back({screen - normal * half, {u, 1}, tint});
    }
    for (size_t s = 0; s + 1 < n; ++s) {
        const auto a = static_cast<uint32_t>(2 * s), b = static_cast<uint32_t>(2 * (s + 1));
        // Segment 0 becomes triangles 0, 1, 2 and 2, 1, 3, which share the edge between 1 and 2.
        item.indices.insert(item.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    list.Add(std::move(item));
}

}  // namespace engine
