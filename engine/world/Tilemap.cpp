/*
 * Stores tiles in a map by cell and turns each into a screen quad: cell to local centre, then the
 * object's matrix, then the camera. WorldToCell runs the opposite way, from a world point through
 * the inverse transform to a cell index.
 */
#include "engine/world/Tilemap.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/world/Camera.h"

namespace engine {

std::optional<TileLook> Tilemap::GetTile(int x, int y) const {
    const auto it = _tiles.find({x, y});
    if (it == _tiles.end()) return std::nullopt;
    return it->second;
}

Vector3 Tilemap::GetCellCenterLocal(int x, int y) const {
    return {(static_cast<float>(x) + 0.5f) * _cellSize.x, (static_cast<float>(y) + 0.5f) * _cellSize.y, 0};
}

Vector3 Tilemap::GetCellCenterWorld(int x, int y) const { return GetTransform().TransformPoint(GetCellCenterLocal(x, y)); }

Tilemap::Cell Tilemap::WorldToCell(Vector3 world) const {
    const Vector3 local = GetTransform().InverseTransformPoint(world);
    // A zero cell size would divide by zero, so that axis counts as 1 here.
    const float w = _cellSize.x != 0 ? _cellSize.x : 1, h = _cellSize.y != 0 ? _cellSize.y : 1;
    // Floor keeps negatives in the right cell: at width 1, local x -0.3 gives cell -1, where a
    // plain cast would give 0.
    return {static_cast<int>(std::floor(local.x / w)), static_cast<int>(std::floor(local.y / h))};
}

void Tilemap::Populate(DrawList& list, const Camera& camera) const {
    const Matrix2D m = GetTransform().LocalToWorldMatrix();
    const Color tint = GetColor();
    // The map orders cells by x, then y, so where oversized tiles overlap, the one with the higher
    // x is added later.
    for (const auto& [cell, look] : _tiles) {
        DrawItem item;
        item.kind = DrawKind::Quad;
        item.sprite = look.sprite;
        item.color = {look.color.r * tint.r, look.color.g * tint.g, look.color.b * tint.b, look.color.a * tint.a};
        const Vector3 centre = GetCellCenterLocal(cell.first, cell.second);
        const float hx = look.size.x * _cellSize.x * 0.5f, hy = look.size.y * _cellSize.y * 0.5f;
        const Vector2 local[4] = {{centre.x - hx, centre.y - hy}, {centre.x - hx, centre.y + hy}, {centre.x + hx, centre.y + hy}, {centre.x + hx, centre.y - hy}};
        for (int i = 0; i < 4; ++i) item.corners[i] = camera.WorldToScreenPoint(m.MultiplyPoint(local[i]));
        list.Add(std::move(item));
    }
}

}  // namespace engine
