/*
 * Draws a dimmed rectangle with holes cut out of it and routes taps to the holes' callbacks. Holes
 * are stored in viewport units with y up: hit tests convert the pointer to those units, while
 * Rebuild converts the holes to window pixels with y down and builds a mesh. Changes to drawn
 * holes mark the mesh dirty, and Populate rebuilds it when it is dirty or the rectangle's corners
 * have changed, then adds it to the draw list.
 */
#include "engine/ui/HoleOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The far edges are excluded, so a point on the border shared by two touching holes belongs to
// only one of them.
bool HalfOpenContains(const engine::Rect& r, Vector2 p) { return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height; }
}  // namespace

HoleOverlay::HoleOverlay() { SetColor({0, 0, 0, 0.7f}); }

void HoleOverlay::SetMainHole(Vector2 center, Vector2 size, std::function<void()> onTap) {
    _main = {Around(center, size), std::move(onTap)};
    _holes.clear();
    _meshDirty = true;
}

void HoleOverlay::MoveMainHole(Vector2 center) {
    _main.rect = Around(center, _main.rect.Size());
    _meshDirty = true;
}

size_t HoleOverlay::AddHole(Vector2 center, Vector2 size, std::function<void()> onTap) {
    _holes.push_back({Around(center, size), std::move(onTap)});
    // A hole past the drawn limit is absent from the mesh, so adding one leaves the mesh valid.
    if (_holes.size() <= kMaxDrawnHoles) _meshDirty = true;
    return _holes.size() - 1;
}

void HoleOverlay::MoveHole(size_t index, Vector2 center) {
    // `at` throws std::out_of_range when no extra hole has this index.
    engine::Rect& r = _holes.at(index).rect;
    r = Around(center, r.Size());
    if (index < kMaxDrawnHoles) _meshDirty = true;
}

void HoleOverlay::ClearHoles() {
    if (!_holes.empty()) _meshDirty = true;
    _holes.clear();
}

Vector2 HoleOverlay::ToViewport(Vector2 screen) const {
    auto c = Rect().GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right; y down
    float left = std::min(c[0].x, c[2].x), right = std::max(c[0].x, c[2].x);
    float top = std::min(c[0].y, c[2].y), bottom = std::max(c[0].y, c[2].y);
    float w = right - left, h = bottom - top;
    // Flips y: in a rectangle 200 pixels high with its bottom at y = 200, pixel y = 50 becomes
    // (200 - 50) / 200 = 0.75. An axis without extent yields 0 instead of a division by zero.
    return {w > 0 ? (screen.x - left) / w : 0, h > 0 ? (bottom - screen.y) / h : 0};
}

int HoleOverlay::HoleAt(Vector2 viewport) const {
    if (HalfOpenContains(_main.rect, viewport)) return 0;
    for (size_t i = 0; i < _holes.size(); ++i)
        if (HalfOpenContains(_holes[i].rect, viewport)) return static_cast<int>(i) + 1;
    return -1;
}

bool HoleOverlay::IsRaycastLocationValid(Vector2 screen) const {
    return !letTapsThrough || HoleAt(ToViewport(screen)) < 0;
}

void HoleOverlay::OnPointerClick(PointerEventData& data) {
    _tapped.Emit();
    // The hit test follows the Tapped signal, so it uses the holes as they stand by then.
    int hole = HoleAt(ToViewport(data.pressPosition));
    if (hole < 0) return;
    // Copied: the callback may reconfigure the holes.
    std::function<void()> onTap = hole == 0 ? _main.onTap : _holes[static_cast<size_t>(hole - 1)].onTap;
    if (onTap) onTap();
}

void HoleOverlay::Rebuild(const std::array<Vector2, 4>& c) const {
    float left = std::min(c[0].x, c[2].x), right = std::max(c[0].x, c[2].x);
    float top = std::min(c[0].y, c[2].y), bottom = std::max(c[0].y, c[2].y);
    float w = right - left, h = bottom - top;
    // The drawn holes in window pixels, clipped to the overlay.
    std::vector<engine::Rect> holes;
    // Hole edges on whole pixels: bands that meet between pixels leave a seam a pixel wide
    // undimmed where the rasterizer gives the shared row to neither.
    auto add = [&](const engine::Rect& v) {
        float x0 = std::clamp(std::round(left + v.x * w), left, right), x1 = std::clamp(std::round(left + (v.x + v.width) * w), left, right);
        // Pixel y grows downward, so the hole's upper edge, v.y + v.height, gives the smaller
        // value y0.
        float y0 = std::clamp(std::round(bottom - (v.y + v.height) * h), top, bottom), y1 = std::clamp(std::round(bottom - v.y * h), top, bottom);
        // A hole clipped away or rounded to nothing would cut no cell, so it is left out.
        if (x1 > x0 && y1 > y0) holes.push_back(engine::Rect::MinMax({x0, y0}, {x1, y1}));
    };
    add(_main.rect);
    for (size_t i = 0; i < DrawnHoleCount(); ++i) add(_holes[i].rect);

    // Cut the overlay along every hole edge; a cell of that grid is either in a hole or dark.
    std::vector<float> xs{left, right}, ys{top, bottom};
    for (const auto& r : holes) {
        xs.insert(xs.end(), {r.x, r.x + r.width});
        ys.insert(ys.end(), {r.y, r.y + r.height});
    }
    // Holes that share an edge, or touch the border, add the same value twice; dropping duplicates
    // avoids cells without width or height.
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    _mesh = DrawItem{};
    _mesh.kind = DrawKind::Mesh;
    auto quad = [&](float x0, float y0, float x1, float y1) {
        // Indices are relative to the whole mesh, so each quad starts at the number of vertices
        // already there.
        auto base = static_cast<uint32_t>(_mesh.vertices.size());
        for (Vector2 p : {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}})
            _mesh.vertices.push_back({p, {0, 0}, Color::White()});
        _mesh.indices.insert(_mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    // Each row merges neighbouring dark cells into one quad. A single hole clear of the borders
    // gives rows of 1, 2 and 1 quads, 4 in all instead of 8 separate cells.
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        float cy = (ys[j] + ys[j + 1]) / 2;
        size_t runStart = 0;
        bool inRun = false;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            // Every hole edge is a grid line, so no hole covers a cell partly and the centre
            // answers for the whole cell.
            Vector2 centre{(xs[i] + xs[i + 1]) / 2, cy};
            bool dark = std::none_of(holes.begin(), holes.end(), [&](const engine::Rect& r) { return r.Contains(centre); });
            if (dark && !inRun) runStart = i;
            if (!dark && inRun) quad(xs[runStart], ys[j], xs[i], ys[j + 1]);
            inRun = dark;
        }
        // A dark run that reaches the right border has met no hole to close it.
        if (inRun) quad(xs[runStart], ys[j], xs.back(), ys[j + 1]);
    }
    _meshCorners = c;
    _meshDirty = false;
}

void HoleOverlay::Populate(DrawList& list, float alpha) const {
    auto corners = Rect().GetWorldCorners();
    if (_meshDirty || corners != _meshCorners) Rebuild(corners);
    // Nothing is left to draw when the holes cover the whole overlay or the rectangle has no area.
    if (_mesh.vertices.empty()) return;
    DrawItem& item = list.Add(_mesh);
    // The vertices are white and the colour goes on the item at each draw, so fading or
    // recolouring needs no rebuild.
    item.color = GetColor();
    item.color.a *= alpha;
}

}  // namespace engine
