/*
 * Derives a rectangle's size and position on demand from anchors, pivot, anchored position and
 * size delta, so a change to a parent shows up at the next read with nothing to invalidate.
 * Setters rewrite those stored values, and RectIn and LocalPositionIn turn them into geometry for
 * a given parent rectangle. The end of the file swaps an object's plain transform for this type.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, size 100
// and position 0, changing the offset from -50 to -30 gives size 80 and position 10, so the far
// edge stays at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Mul(offset, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Mul(offset, _pivot);
}

void RectTransform::StretchToParent() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _anchoredPosition = {0, 0};
    _sizeDelta = {0, 0};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vector2 parent = ParentRect().Size();
    // The anchors already supply part of the size, so only the rest is stored: 600 wide in a
    // parent of 800 with anchors 0 to 1 gives -200.
    if (axis == 0)
        _sizeDelta.x = size - parent.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parent.y * (_anchorMax.y - _anchorMin.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    float& anchorMin = vertical ? _anchorMin.y : _anchorMin.x;
    float& anchorMax = vertical ? _anchorMax.y : _anchorMax.x;
    float& sizeDelta = vertical ? _sizeDelta.y : _sizeDelta.x;
    float& position = vertical ? _anchoredPosition.y : _anchoredPosition.x;
    float pivot = vertical ? _pivot.y : _pivot.x;
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    // The position refers to the pivot, not the edge. For the right edge with inset 10, size 100
    // and pivot 0.5 it is -60, which puts the rectangle's right side 10 inside the parent.
    position = end ? -inset - size * (1 - pivot) : inset + size * pivot;
}

Rect RectTransform::ParentRect() const {
    // Asked up the hierarchy for every item drawn: the type is final, so comparing it is exact and
    // cheaper than a cast that searches the bases.
    const Transform* parent = Parent();
    if (parent && typeid(*parent) == typeid(RectTransform)) return static_cast<const RectTransform*>(parent)->GetRect();
    Vector2 size = Canvas::CanvasSizeFor(GetGameObject());
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

Rect RectTransform::GetRect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& parent) const {
    Vector2 size = Mul(parent.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The point between the anchors that the pivot picks out. In a parent from -400 to 400 with
// anchors 0 to 1 and pivot 0.25, x is -200.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    Vector2 at{Lerp(_anchorMin.x, _anchorMax.x, _pivot.x), Lerp(_anchorMin.y, _anchorMax.y, _pivot.y)};
    return parent.Min() + Mul(parent.Size(), at);
}

Vector3 RectTransform::LocalPosition() const { return LocalPositionIn(ParentRect()); }

Vector3 RectTransform::LocalPositionIn(const Rect& parent) const {
    Vector2 p = AnchorReference(parent) + _anchoredPosition;
    return {p.x, p.y, _localPosition.z};
}

Matrix2D RectTransform::LocalToWorldMatrix() const {
    constexpr size_t kChain = 32;
    const RectTransform* chain[kChain];
    size_t count = 0;
    const Transform* above = this;
    // The class is final, so this object itself always passes the test and the chain has at least
    // one entry.
    while (above && typeid(*above) == typeid(RectTransform)) {
        if (count == kChain) return Transform::LocalToWorldMatrix();  // deeper than any screen: the plain walk
        chain[count++] = static_cast<const RectTransform*>(above);
        above = above->Parent();
    }
    // The top rectangle's parent is the canvas's size (no rectangle above it).
    Rect parent = chain[count - 1]->ParentRect();
    Matrix2D local[kChain];
    // Runs from the topmost rectangle down to this one; `parent` must be used for the position
    // before it is replaced by this rectangle for the next step.
    for (size_t i = count; i-- > 0;) {
        const RectTransform& r = *chain[i];
        local[i] = Matrix2D::TRS(r.LocalPositionIn(parent), r._localRotation, r._localScale);
        parent = r.RectIn(parent);
    }
    Matrix2D m = local[0];
    for (size_t i = 1; i < count; ++i) m = local[i] * m;
    for (const Transform* p = above; p; p = p->Parent()) m = p->LocalMatrix() * m;
    return m;
}

void RectTransform::SetLocalPosition(Vector3 p) {
    // Inverse of LocalPosition for the current parent rectangle. Only the anchored position is
    // kept, so x and y move again if the anchors, pivot or parent size change later.
    _anchoredPosition = p.XY() - AnchorReference(ParentRect());
    _localPosition.z = p.z;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    Matrix2D m = LocalToWorldMatrix();
    return {m.MultiplyPoint(r.Min()), m.MultiplyPoint(Vector2{r.x, r.y + r.height}), m.MultiplyPoint(r.Max()),
            m.MultiplyPoint(Vector2{r.x + r.width, r.y})};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const { return WorldToLocalMatrix().MultiplyPoint(screen); }

void RectTransform::NotifyIfSizeChanged() {
    Vector2 size = Size();
    // The first call only records a baseline and emits nothing.
    if (!_sizeMeasured) {
        _sizeMeasured = true;
        _lastSize = size;
        return;
    }
    if (std::fabs(size.x - _lastSize.x) < 1e-4f && std::fabs(size.y - _lastSize.y) < 1e-4f) return;
    // Stored before emitting, so a handler that calls back in compares against the new size.
    // Differences below the threshold are not stored and can add up until they count.
    _lastSize = size;
    _sizeChanged.Emit(size);
}

// Part of GameObject, kept with the type it creates so that the core does not depend on the UI.
RectTransform* GameObject::EnsureRectTransform() {
    if (auto* rt = dynamic_cast<RectTransform*>(_transform)) return rt;
    Transform* old = _transform;
    auto fresh = std::make_unique<RectTransform>();
    RectTransform* rt = fresh.get();
    // Read before the old transform is destroyed and its slot reused; the swap keeps the
    // component's place in the list.
    Vector3 position = old->LocalPosition();
    rt->SetLocalRotation(old->LocalRotation());
    rt->SetLocalScale(old->LocalScale());
    Lifecycle::Destroy(*old);
    for (auto& c : _components)
        if (c.get() == old) {
            c = std::move(fresh);
            break;
        }
    rt->_gameObject = this;
    _transform = rt;
    ForgetLookups();
    // Has to wait until the owner is set, because converting the position needs the parent
    // rectangle, which is found through the object.
    rt->SetLocalPosition(position);
    if (_activeInHierarchy && !_destroyed) {
        Lifecycle::Awake(*rt);
        // Awake may run code that changes the state, so activity is checked again before enabling.
        if (rt->Enabled() && !rt->IsActiveAndEnabled() && _activeInHierarchy) Lifecycle::Enable(*rt);
    }
    return rt;
}

}  // namespace engine
