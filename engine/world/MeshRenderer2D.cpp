/*
 * Holds a local-space triangle mesh and emits it as a single draw item in window pixels. SetMesh
 * checks the indices up front, so Populate can copy them without checking again.
 */
#include "engine/world/MeshRenderer2D.h"

#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/world/Camera.h"

namespace engine {

void MeshRenderer2D::SetMesh(std::vector<Vector2> vertices, std::vector<uint32_t> indices, std::vector<Color> colors, std::vector<Vector2> uvs) {
    if (indices.size() % 3 != 0) throw std::invalid_argument("MeshRenderer2D::SetMesh: index count is not a multiple of 3");
    // All checks run before the first move, so a throw leaves the previous mesh intact.
    for (uint32_t i : indices)
        if (i >= vertices.size()) throw std::invalid_argument("MeshRenderer2D::SetMesh: index out of range");
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    _colors = std::move(colors);
    _uvs = std::move(uvs);
}

void MeshRenderer2D::Populate(DrawList& list, const Camera& camera) const {
    if (_indices.empty()) return;
    DrawItem item;
    item.kind = DrawKind::Mesh;
    item.sprite = _sprite;
    item.color = GetColor();
    Matrix2D m = GetTransform().LocalToWorldMatrix();
    item.vertices.reserve(_vertices.size());
    for (size_t i = 0; i < _vertices.size(); ++i) {
        // Colours and UVs may be shorter than the vertices: with three vertices and one colour,
        // the last two are white.
        Color c = i < _colors.size() ? _colors[i] : Color::White();
        Vector2 uv = i < _uvs.size() ? _uvs[i] : Vector2{};
        item.vertices.push_back({camera.WorldToScreenPoint(m.MultiplyPoint(_vertices[i])), uv, c});
    }
    // Vertices were added one for one and in order, so the indices still fit.
    item.indices = _indices;
    list.Add(std::move(item));
}

}  // namespace engine
