/*
 * Builds the closed triangle mesh, colour and collision shape of an item from nothing but its kind
 * number. ForKind derives form, colour and size by integer arithmetic and hands them to Make,
 * which appends vertices first and then triangles that index them. Round forms are stacked from
 * the ring, band and cap helpers, which share the rule that a ring's points are consecutive and
 * that bands and caps on it use the same side count. Extents reads the finished vertices back.
 */
#include "Game/Minigames/TripleMatch/Views/TRMItemModel3D.h"
#include "Utilities/MathUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace parlor::triplematch {

namespace {

using engine::Vector3;

using MathUtils::Pi;

// Splits the quad along its a-c diagonal; both triangles keep the order of the corners, so corners
// given counter-clockwise from outside give two outward faces.
void AddQuad(TRMItemModel3D& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    m.triangles.insert(m.triangles.end(), {a, b, c, a, c, d});
}

// A ring of `sides` points at height y and radius r; returns the first index.
std::uint32_t AddRing(TRMItemModel3D& m, int sides, float y, float r) {
    // Taken before the pushes, so it is the index of the ring's first point. The points run from
    // +x towards +z, and the closing point is not repeated: the faces wrap round to the first one
    // instead.
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int i = 0; i < sides; ++i) {
        const float a = 2 * Pi * static_cast<float>(i) / static_cast<float>(sides);
        m.vertices.push_back({r * std::cos(a), y, r * std::sin(a)});
    }
    return first;
}

// Faces between two rings (lower first), seen from outside.
void Band(TRMItemModel3D& m, int sides, std::uint32_t lower, std::uint32_t upper) {
    for (int i = 0; i < sides; ++i) {
        // The modulo joins the last point to the first: with 10 sides, i = 9 gives j = 0. Without
        // it the last face would index past the ring.
        const auto j = static_cast<std::uint32_t>((i + 1) % sides), k = static_cast<std::uint32_t>(i);
        AddQuad(m, lower + k, upper + k, upper + j, lower + j);
    }
}

// Closes a ring with a fan of triangles to one tip point, which may be a pole, a flat centre or an
// apex. `up` says that the tip lies on the upper side; the order of the corners is reversed for
// the lower side so that the faces still look outwards.
void Cap(TRMItemModel3D& m, int sides, std::uint32_t ring, std::uint32_t tip, bool up) {
    for (int i = 0; i < sides; ++i) {
        const auto j = static_cast<std::uint32_t>((i + 1) % sides), k = static_cast<std::uint32_t>(i);
        if (up) m.triangles.insert(m.triangles.end(), {ring + k, tip, ring + j});
        else m.triangles.insert(m.triangles.end(), {ring + j, tip, ring + k});
    }
}

constexpr std::array<engine::Color, 8> Palette{{{0.91f, 0.27f, 0.24f, 1}, {0.98f, 0.72f, 0.18f, 1}, {0.36f, 0.75f, 0.33f, 1},
                                                {0.24f, 0.56f, 0.92f, 1}, {0.67f, 0.38f, 0.86f, 1}, {0.98f, 0.52f, 0.72f, 1},
                                                {0.96f, 0.55f, 0.16f, 1}, {0.35f, 0.83f, 0.82f, 1}}};

}  // namespace

TRMItemModel3D TRMItemModel3D::ForKind(TRMGameItemType kind) {
    // Negative kinds are treated as kind 0, which keeps the modulo and the palette index in range.
    const auto n = static_cast<std::uint32_t>(std::max<std::int32_t>(static_cast<std::int32_t>(kind), 0));
    const auto form = static_cast<Form>(n % 4);
    // The n / 4 term shifts the colour each time the forms start over. With n alone a form would
    // only ever meet two of the eight colours; with it the first 32 kinds all differ in form or
    // colour. Kind 5 gives form 1 (Box), colour (1 + 5) % 8 = 6 and size 0.075 + 0.012 * 2 =
    // 0.099.
    const engine::Color color = Palette[(n / 4 + n) % Palette.size()];
    const float size = 0.075f + 0.012f * static_cast<float>((n / 2) % 3);
    return Make(form, color, size);
}

TRMItemModel3D TRMItemModel3D::Make(Form form, engine::Color color, float size) {
    TRMItemModel3D m;
    m.form = form;
    m.color = color;
    m.size = size;
    const int sides = 10;
    switch (form) {
        case Form::Ball: {
            // Rings of latitude between two poles.
            const int rings = 5;
            const auto bottom = static_cast<std::uint32_t>(m.vertices.size());
            m.vertices.push_back({0, -size, 0});
            std::uint32_t previous = 0;
            for (int r = 1; r <= rings; ++r) {
                // The angle runs from the lower pole to the upper one and leaves both out, since a
                // ring there would have no radius. With 5 rings the steps are 30 degrees: the
                // first ring lies at -0.87 * size with half the radius, the third is the equator.
                const float t = Pi * static_cast<float>(r) / static_cast<float>(rings + 1);
                const std::uint32_t ring = AddRing(m, sides, -size * std::cos(t), size * std::sin(t));
                // The first ring has no ring below it and closes onto the pole, so `previous` is
                // not read until the second.
                if (r == 1) Cap(m, sides, ring, bottom, false);
                else Band(m, sides, previous, ring);
                previous = ring;
            }
            const auto top = static_cast<std::uint32_t>(m.vertices.size());
            m.vertices.push_back({0, size, 0});
            Cap(m, sides, previous, top, true);
            m.shape = engine::PhysicsShape::Sphere(size);
            break;
        }
        case Form::Box: {
            const Vector3 h{size, size * 0.7f, size * 0.85f};
            // The index bits choose the corner's signs: 1 for x, 2 for y, 4 for z. Corner 5 is
            // therefore (+x, -y, +z), and the faces below rely on this numbering.
            for (int i = 0; i < 8; ++i)
                m.vertices.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
            AddQuad(m, 0, 4, 6, 2);  // -x
            AddQuad(m, 1, 3, 7, 5);  // +x
            AddQuad(m, 0, 1, 5, 4);  // -y
            AddQuad(m, 2, 6, 7, 3);  // +y
            AddQuad(m, 0, 2, 3, 1);  // -z
            AddQuad(m, 4, 5, 7, 6);  // +z
            m.shape = engine::PhysicsShape::Box(h);
            break;
        }
        case Form::Can:
        case Form::Cone: {
            const float half = size * 0.9f, radius = size * 0.75f;
            const std::uint32_t lower = AddRing(m, sides, -half, radius);
            const auto bottom = static_cast<std::uint32_t>(m.vertices.size());
            m.vertices.push_back({0, -half, 0});
            Cap(m, sides, lower, bottom, false);
            if (form == Form::Can) {
                const std::uint32_t upper = AddRing(m, sides, half, radius);
                Band(m, sides, lower, upper);
                const auto top = static_cast<std::uint32_t>(m.vertices.size());
                m.vertices.push_back({0, half, 0});
                Cap(m, sides, upper, top, true);
            } else {
                const auto top = static_cast<std::uint32_t>(m.vertices.size());
                m.vertices.push_back({0, half, 0});
                // The cone's side is a cap on the same ring that the base uses, with the apex as
                // its tip.
                Cap(m, sides, lower, top, true);
            }
            // Built last because the hull takes the finished vertex list.
            m.shape = engine::PhysicsShape::ConvexHull(m.vertices);
            break;
        }
    }
    return m;
}

// Takes the largest absolute coordinate on each axis, which is half the box because the forms are
// symmetric about their origin. A ball of size 0.1 gives 0.1 on x but about 0.095 on z, as no
// point of a ten-sided ring lies on the z axis.
engine::Vector3 TRMItemModel3D::Extents() const {
    Vector3 e;
    for (const Vector3& v : vertices) e = {std::max(e.x, std::abs(v.x)), std::max(e.y, std::abs(v.y)), std::max(e.z, std::abs(v.z))};
    return e;
}

}  // namespace parlor::triplematch
