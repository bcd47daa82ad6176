#pragma once

#include <functional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/input/EventHandlers.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine {

// A layer that darkens its rectangle (stretch it over the canvas for the whole screen) in the
// graphic's colour, except inside one main hole and up to eight more; further holes still take
// taps but are not drawn. Holes are rectangles in viewport units of the overlay's rectangle: 0
// to 1 across, origin at its bottom left. A hole's tap area is the hole itself, so moving a hole
// moves both. Tests use the half-open rule: x min <= x < x min + width, the same for y.
//
// A tap on the overlay raises Tapped, then runs the main hole's callback when the press fell in
// it, else the callback of the first extra hole (in insertion order) holding it. With
// `letTapsThrough` the holes are see-through to pointers instead: a tap there reaches whatever
// lies beneath and the overlay sees nothing of it.
class HoleOverlay : public Graphic, public IPointerClickHandler {
public:
    static constexpr size_t kMaxDrawnHoles = 8;

    HoleOverlay();

    // The main hole (its callback may be empty); every extra hole is removed.
    void SetMainHole(Vector2 center, Vector2 size, std::function<void()> onTap);
    void MoveMainHole(Vector2 center);
    const engine::Rect& MainHole() const { return _main.rect; }
    // Returns the new hole's index.
    size_t AddHole(Vector2 center, Vector2 size, std::function<void()> onTap);
    void MoveHole(size_t index, Vector2 center);
    // Removes the extra holes; the main hole stays.
    void ClearHoles();
    size_t HoleCount() const { return _holes.size(); }
    const engine::Rect& HoleRect(size_t index) const { return _holes.at(index).rect; }
    size_t DrawnHoleCount() const { return std::min(_holes.size(), kMaxDrawnHoles); }

    // Viewport units of a point in window pixels.
    Vector2 ToViewport(Vector2 screen) const;
    // -1 outside every hole, 0 in the main hole, 1 + i in extra hole i (the main hole first).
    int HoleAt(Vector2 viewport) const;

    Signal<>& Tapped() { return _tapped; }

    bool letTapsThrough = false;

    void OnPointerClick(PointerEventData& data) override;
    bool IsRaycastLocationValid(Vector2 screen) const override;
    void Populate(DrawList& list, float alpha) const override;

private:
    struct Hole {
        engine::Rect rect;
        std::function<void()> onTap;
    };
    static engine::Rect Around(Vector2 center, Vector2 size) { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }
    void Rebuild(const std::array<Vector2, 4>& corners) const;

    Hole _main;
    std::vector<Hole> _holes;
    Signal<> _tapped;
    // The darkened area as a mesh, rebuilt only when the rectangle or a drawn hole changes.
    mutable DrawItem _mesh;
    mutable std::array<Vector2, 4> _meshCorners{};
    mutable bool _meshDirty = true;
};

}  // namespace engine
