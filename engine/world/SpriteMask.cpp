/*
 * Keeps the process-wide list of enabled masks and answers, for a renderer's layer and order,
 * whether a mask applies and which screen polygons it covers. The list holds raw pointers, so a
 * mask takes itself out both when disabled and when destroyed.
 */
#include "engine/world/SpriteMask.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingLayers.h"

namespace engine {

SpriteMask::~SpriteMask() { std::erase(_enabled, this); }

void SpriteMask::SetSortingLayer(std::string_view name) { _sortingLayer = SortingLayers::ValueOf(name); }

void SpriteMask::OnEnable() {
    if (std::find(_enabled.begin(), _enabled.end(), this) == _enabled.end()) _enabled.push_back(this);
}

void SpriteMask::OnDisable() { std::erase(_enabled, this); }

bool SpriteMask::Affects(int sortingLayer, int orderInLayer) const {
    // With back 2 and front 5, orders 3, 4 and 5 match; equal bounds, as by default, match
    // nothing.
    if (!_isCustomRange) return true;
    return sortingLayer == _sortingLayer && orderInLayer > _backOrder && orderInLayer <= _frontOrder;
}

void SpriteMask::ScreenPieces(const Camera& camera, std::vector<std::vector<Vector2>>& out) const {
    const Matrix2D m = GetTransform().LocalToWorldMatrix();
    const auto add = [&](const std::vector<Vector2>& local) {
        auto& piece = out.emplace_back();
        for (Vector2 p : local) piece.push_back(camera.WorldToScreenPoint(m.MultiplyPoint(p)));
    };
    // A set shape replaces the quad, and the size is then not read.
    if (!_shape.empty()) {
        for (const auto& piece : _shape) add(piece);
        return;
    }
    const float hx = _size.x * 0.5f, hy = _size.y * 0.5f;
    add({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
}

}  // namespace engine
