/*
 * Cuts simple quads and meshes in a draw list against a union of convex pieces and writes each
 * result back into the same slot, so draw order holds. Clip breaks an item into convex polygons,
 * ClipInto cuts each one against the pieces, and AppendFan triangulates what remains into the
 * replacement mesh. The polygons stay convex through every cut, which both the half-plane clipping
 * and the fans rely on.
 */
#include "engine/world/MaskClipper.h"

#include <utility>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

using Polygon = std::vector<DrawVertex>;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Twice the signed area by the shoelace sum: (0,0), (1,0), (1,1) gives 0 + 1 + 0 = 1 for an area
// of 0.5. Callers use only the sign, to accept pieces wound either way.
float SignedArea(const std::vector<Vector2>& piece) {
    float sum = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) sum += Cross(piece[i], piece[(i + 1) % piece.size()]);
    return sum;
}

// UVs and colours are interpolated along with the position, so the image does not shift where an
// edge is cut.
DrawVertex Mix(const DrawVertex& a, const DrawVertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// Keeps the side of the line a -> b where side(p) >= 0.
Polygon ClipHalfPlane(const Polygon& poly, Vector2 a, Vector2 b, float orientation, bool keepInside) {
    Polygon out;
    if (poly.empty()) return out;
    const auto side = [&](Vector2 p) {
        const float s = Cross(b - a, p - a) * orientation;
        return keepInside ? s : -s;
    };
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const DrawVertex& cur = poly[i];
        const DrawVertex& next = poly[(i + 1) % poly.size()];
        const float sc = side(cur.position), sn = side(next.position);
        if (sc >= 0) out.push_back(cur);
        // The signs differ here, so the divisor cannot be zero and the fraction stays within 0 to
        // 1: distances 3 and -1 cut the edge at 3 / 4 of the way to next.
        if ((sc >= 0) != (sn >= 0)) out.push_back(Mix(cur, next, sc / (sc - sn)));
    }
    return out.size() >= 3 ? out : Polygon{};
}

Polygon Intersect(Polygon poly, const std::vector<Vector2>& piece) {
    const float orientation = SignedArea(piece) < 0 ? -1.0f : 1.0f;
    for (std::size_t i = 0; i < piece.size() && !poly.empty(); ++i)
        poly = ClipHalfPlane(poly, piece[i], piece[(i + 1) % piece.size()], orientation, true);
    return poly;
}

// poly minus the convex piece, as disjoint convex parts: outside edge k, inside the edges before it.
void Subtract(const Polygon& poly, const std::vector<Vector2>& piece, std::vector<Polygon>& out) {
    const float orientation = SignedArea(piece) < 0 ? -1.0f : 1.0f;
    Polygon rest = poly;
    // A small square in the middle of poly leaves four parts, one per edge. Whatever is still in
    // rest after the last edge is the overlap with the piece, and it is dropped.
    for (std::size_t i = 0; i < piece.size() && !rest.empty(); ++i) {
        const Vector2 a = piece[i], b = piece[(i + 1) % piece.size()];
        Polygon outside = ClipHalfPlane(rest, a, b, orientation, false);
        if (!outside.empty()) out.push_back(std::move(outside));
        rest = ClipHalfPlane(rest, a, b, orientation, true);
    }
}

void AppendFan(const Polygon& poly, DrawItem& mesh) {
    // Indices are relative to the whole mesh, which gathers many polygons: five points added at
    // base 8 give (8,9,10), (8,10,11), (8,11,12).
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), poly.begin(), poly.end());
    for (uint32_t i = 1; i + 1 < poly.size(); ++i) mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
}

void ClipInto(const Polygon& poly, const std::vector<std::vector<Vector2>>& pieces, DrawItem& mesh) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::vector<Polygon> parts;
        if (Polygon inside = Intersect(poly, pieces[i]); !inside.empty()) parts.push_back(std::move(inside));
        // Earlier pieces have already drawn their share, so piece i keeps only what lies outside
        // pieces 0 to i - 1. Without this, overlaps would blend twice.
        for (std::size_t j = 0; j < i && !parts.empty(); ++j) {
            std::vector<Polygon> next;
            for (const Polygon& part : parts) Subtract(part, pieces[j], next);
            parts = std::move(next);
        }
        for (const Polygon& part : parts) AppendFan(part, mesh);
    }
}

}  // namespace

void MaskClipper::Clip(DrawList& list, std::size_t first, const std::vector<std::vector<Vector2>>& pieces) {
    auto& items = list.Items();
    for (std::size_t k = first; k < items.size(); ++k) {
        DrawItem& item = items[k];
        const bool quad = item.kind == DrawKind::Quad && item.mode == ImageMode::Simple;
        if (!quad && item.kind != DrawKind::Mesh) continue;
        DrawItem mesh;
        // Only the sprite and colour carry over from the old item; any other field that must
        // survive clipping has to be copied here.
        mesh.kind = DrawKind::Mesh;
        mesh.sprite = item.sprite;
        mesh.color = item.color;
        if (quad) {
            const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            Polygon poly;
            for (int i = 0; i < 4; ++i) poly.push_back({item.corners[i], uv[i], Color::White()});
            ClipInto(poly, pieces, mesh);
        } else {
            for (std::size_t t = 0; t + 2 < item.indices.size(); t += 3)
                ClipInto({item.vertices[item.indices[t]], item.vertices[item.indices[t + 1]], item.vertices[item.indices[t + 2]]}, pieces, mesh);
        }
        item = std::move(mesh);
    }
}

}  // namespace engine
