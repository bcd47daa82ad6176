/*
 * Turns a polyline into a single mesh in window pixels. The points are projected first, and the
 * width is applied on the screen, so a local-space line moves with its transform but does not get
 * thicker with its scale. Each point gives two vertices, and each segment joins two such pairs
 * with two triangles.
 */
#include "engine/world/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/world/Camera.h"

namespace engine {
namespace {

Vector2 Normalized(Vector2 v) {
    float len = v.Length();
    // Coincident points give a zero direction instead of a division by zero.
    return len > 1e-6f ? v / len : Vector2{0, 0};
}
Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

}  // namespace

void LineRenderer::Populate(DrawList& list, const Camera& camera) const {
    size_t n = _points.size();
    if (n < 2 || _width <= 0) return;
    Matrix2D m = _useWorldSpace ? Matrix2D::Identity() : GetTransform().LocalToWorldMatrix();
    std::vector<Vector2> screen(n);
    for (size_t i = 0; i < n; ++i) screen[i] = camera.WorldToScreenPoint(m.MultiplyPoint(_points[i]));
    float half = _width * camera.PixelsPerUnit() * 0.5f;
    // Two points cannot enclose anything, so a loop of two is drawn as an open line.
    bool closed = _loop && n > 2;

    // Where each point lies along the line, by length (by index for a line of no length).
    std::vector<float> along(n, 0);
    for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + (screen[i] - screen[i - 1]).Length();
    const float total = along.back();
    for (size_t i = 0; i < n; ++i) along[i] = total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);

    DrawItem item;
    item.kind = DrawKind::Mesh;
    item.color = GetColor();
    // Two vertices per point, pushed out along the mitre of the neighbouring segments.
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = i > 0 || closed, hasNext = i + 1 < n || closed;
        // The modulo wraps round for closed lines: the first point's predecessor is the last. An
        // open end has a zero direction on its missing side, so its normal comes from its one
        // segment.
        Vector2 in = hasPrev ? Normalized(screen[i] - screen[(i + n - 1) % n]) : Vector2{};
        Vector2 out = hasNext ? Normalized(screen[(i + 1) % n] - screen[i]) : Vector2{};
        Vector2 normal = Perpendicular(Normalized(in + out));
        // Directions that cancel out, as where the line doubles back, leave no mitre; one
        // segment's own normal serves instead.
        if (normal == Vector2{0, 0}) normal = Perpendicular(hasNext ? out : in);
        Vector2 segmentNormal = Perpendicular(hasNext ? out : in);
        float cosine = normal.x * segmentNormal.x + normal.y * segmentNormal.y;
        // Dividing by the cosine keeps the line's width through a bend: a right angle has cosine
        // 0.71 and gives about 1.41 times half. The floor of 0.25 caps it at four times half.
        float length = half / std::max(cosine, 0.25f);  // a sharp turn would otherwise spike far out
        float v = static_cast<float>(i) / static_cast<float>(n - 1);
        const Color tint = _gradient ? _gradient->Evaluate(along[i]) : Color::White();
        item.vertices.push_back({screen[i] + normal * length, {v, 0}, tint});
        item.vertices.push_back({screen[i] - normal * length, {v, 1}, tint});
    }
    // A closed line has one more segment, back to the start: with four points the last one joins
    // vertices 6 and 7 to 0 and 1.
    size_t segments = closed ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        uint32_t a = static_cast<uint32_t>(2 * s), b = static_cast<uint32_t>(2 * ((s + 1) % n));
        item.indices.insert(item.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    list.Add(std::move(item));
}

}  // namespace engine
