#pragma once

#include <array>

#include "engine/core/Signal.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

// The transform of UI objects: a rectangle placed relative to the parent's rectangle by anchors
// (fractions of the parent), a pivot (fraction of itself), an anchored position and a size delta.
//   size            = parent size * (anchorMax - anchorMin) + sizeDelta
//   pivot position  = parent anchor reference point + anchoredPosition
// Local space is y up. Without a RectTransform parent the parent rectangle is the canvas size
// centred on the parent's origin. Under an overlay canvas, world space is window pixels, y down.
class RectTransform final : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) { _anchorMin = min; _anchorMax = max; }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { _pivot = v; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }

    // Lower-left and upper-right corners relative to the anchors.
    Vector2 OffsetMin() const { return _anchoredPosition - Mul(_sizeDelta, _pivot); }
    Vector2 OffsetMax() const { return _anchoredPosition + Mul(_sizeDelta, Vector2::One() - _pivot); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Anchors (0,0)-(1,1) with both offsets zero.
    void StretchToParent();

    // Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors to one parent edge at an inset, with a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // In local space, relative to the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    Rect ParentRect() const;
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Window pixels (world space of an overlay canvas) to this rectangle's local space.
    Vector2 ScreenToLocal(Vector2 screen) const;
    bool ContainsScreenPoint(Vector2 screen) const { return GetRect().Contains(ScreenToLocal(screen)); }

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 p) override;
    // Each rectangle up the chain of rectangles worked out once, from the top, rather than again
    // for every ancestor's position; the same products in the same order as the walk up.
    Matrix2D LocalToWorldMatrix() const override;

    // Emitted by the canvas update when the rectangle's size differs from the last update's.
    Signal<Vector2>& SizeChanged() { return _sizeChanged; }
    void NotifyIfSizeChanged();

private:
    static constexpr Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    Vector2 AnchorReference(const Rect& parent) const;
    // This rectangle and its local position in a parent rectangle `parent`.
    Rect RectIn(const Rect& parent) const;
    Vector3 LocalPositionIn(const Rect& parent) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    Signal<Vector2> _sizeChanged;
    Vector2 _lastSize;
    bool _sizeMeasured = false;
};

}  // namespace engine
