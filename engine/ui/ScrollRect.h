#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

// Scrolls a content rectangle (a child of the viewport) by dragging. Elastic movement lets the
// content overshoot with resistance and springs it back; inertia keeps it gliding after release.
// Drags reach it from any raycast target under it (the viewport usually carries an Image).
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // Its own rectangle when unset.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    void SetHorizontal(bool value) { _horizontal = value; }
    void SetVertical(bool value) { _vertical = value; }
    void SetMovementType(MovementType type) { _movementType = type; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    bool IsDragging() const { return _dragging; }

    // 0 = left/bottom edge of the content in view, 1 = right/top.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(int axis, float value);

    // Emitted with the normalized position when the content moved during a frame.
    Signal<Vector2>& ValueChanged() { return _valueChanged; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateUpdate(float dt) override;

private:
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedAlong(int axis);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    Rect _viewBounds;
    Rect _contentBounds;
    Vector2 _velocity;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    Vector2 _prevPosition;
    bool _hasPrev = false;
    bool _dragging = false;
    Signal<Vector2> _valueChanged;
};

}  // namespace engine
