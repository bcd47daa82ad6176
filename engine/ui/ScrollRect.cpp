/*
 * Moves a content rectangle under a viewport by dragging, by inertia and by springing back from
 * the edges. UpdateBounds measures both rectangles in the viewport's local space, and
 * CalculateOffset turns those bounds into the shift that closes a gap at an edge, so the bounds
 * must be fresh before it is called. Drag events place the content directly, while LateUpdate runs
 * the motion after release, samples the drag's velocity and reports movement. Both write through
 * SetContentAnchoredPosition, which holds a disabled axis still.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Resistance past an edge: the result grows with the stretch but stays below viewSize, and keeps
// its sign. A stretch of 100 in a view of 100 gives about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target`; `velocity` carries over between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A cheap approximation of exp(-x): smoothTime 0.1 and dt 0.02 give x = 0.4 and a decay of
    // about 0.67.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {  // never overshoot
        output = target;
        velocity = 0;
    }
    return output;
}

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = _viewport.Get()) return v;
    return GetGameObject().EnsureRectTransform();
}

void ScrollRect::UpdateBounds() {
    RectTransform* viewport = Viewport();
    RectTransform* content = _content.Get();
    _viewBounds = viewport->GetRect();
    if (!content) {
        _contentBounds = {};
        return;
    }
    auto corners = content->GetWorldCorners();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max = -min;
    Matrix2D toView = viewport->WorldToLocalMatrix();
    for (Vector2 c : corners) {
        Vector2 p = toView.MultiplyPoint(c);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Along(_viewBounds.Size(), axis) - (Along(max, axis) - Along(min, axis));
        if (excess <= 0) continue;
        // With view 100, content 60 and pivot 1, the excess of 40 all goes to the min side, so the
        // max edge stays where the content really ends.
        float shift = excess * Along(pivot, axis);
        Along(min, axis) -= shift;
        Along(max, axis) += excess - shift;
    }
    _contentBounds = Rect::MinMax(min, max);
}

// Returns the shift that makes the content, once moved by delta, cover the view again. With the
// view at 0 to 100 and the content at 20 to 220, x gives -20. UpdateBounds makes the content at
// least view-sized, so an axis has a gap on one side at most.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted) return offset;
    Vector2 min = _contentBounds.Min() + delta, max = _contentBounds.Max() + delta;
    Vector2 viewMin = _viewBounds.Min(), viewMax = _viewBounds.Max();
    if (_horizontal) {
        if (viewMin.x - min.x < -0.001f)
            offset.x = viewMin.x - min.x;
        else if (viewMax.x - max.x > 0.001f)
            offset.x = viewMax.x - max.x;
    }
    if (_vertical) {
        if (viewMax.y - max.y > 0.001f)
            offset.y = viewMax.y - max.y;
        else if (viewMin.y - min.y < -0.001f)
            offset.y = viewMin.y - min.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!_content.Get()) return;
    UpdateBounds();
    _velocity = {0, 0};
    _pointerStartLocal = Viewport()->ScreenToLocal(data.position);
    _contentStartPosition = _content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !_content.Get()) return;
    UpdateBounds();
    // Measured from the start of the drag rather than summed per event, so the rubber band is not
    // applied again to its own result.
    Vector2 position = _contentStartPosition + (Viewport()->ScreenToLocal(data.position) - _pointerStartLocal);
    Vector2 offset = CalculateOffset(position - _content->AnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // By now position is back at the edge; subtracting the damped offset lets the content go
        // part of the way past it.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) { _dragging = false; }

void ScrollRect::LateUpdate(float /*dt*/) {
    RectTransform* content = _content.Get();
    if (!content) return;
    float dt = GetEngine().GetTime().UnscaledDeltaTime();
    UpdateBounds();
    Vector2 offset = CalculateOffset({0, 0});
    if (dt > 0 && !_dragging && (offset != Vector2{0, 0} || _velocity != Vector2{0, 0})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = Along(_velocity, axis);
            if (_movementType == MovementType::Elastic && Along(offset, axis) != 0) {
                Along(position, axis) = SmoothDamp(Along(position, axis), Along(position, axis) + Along(offset, axis), v, _elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (_inertia) {
                // The rate is the share of velocity left after one second, whatever the frame
                // rate: at 0.135, 1000 falls to 135.
                v *= std::pow(_decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                Along(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (_movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    Vector2 now = content->AnchoredPosition();
    // Follows the content's measured speed during a drag, ready for the glide after release. At dt
    // 0.02 the blend is 0.2, which softens single-frame jumps.
    if (_dragging && _inertia && dt > 0 && _hasPrev) _velocity = Lerp(_velocity, (now - _prevPosition) / dt, std::min(1.0f, dt * 10));
    // Compares positions, so moves made by other code are reported too. Since now was read before
    // the emit, a listener's own move is reported next frame.
    if (_hasPrev && now != _prevPosition) _valueChanged.Emit(NormalizedPosition());
    _prevPosition = now;
    _hasPrev = true;
}

float ScrollRect::NormalizedAlong(int axis) {
    float view = Along(_viewBounds.Size(), axis), contentSize = Along(_contentBounds.Size(), axis);
    float viewMin = Along(_viewBounds.Min(), axis), contentMin = Along(_contentBounds.Min(), axis);
    if (contentSize <= view + 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    // Content from -50 to 250 in a view from 0 to 100 gives 50 / 200 = 0.25. Past an edge the
    // result leaves the range 0 to 1.
    return (viewMin - contentMin) / (contentSize - view);
}

Vector2 ScrollRect::NormalizedPosition() {
    UpdateBounds();
    return {NormalizedAlong(0), NormalizedAlong(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

// Solves NormalizedAlong for the content's min edge. It writes the position directly, so it also
// moves a disabled axis, and it leaves the velocity alone.
void ScrollRect::SetNormalizedPosition(int axis, float value) {
    RectTransform* content = _content.Get();
    if (!content) return;
    UpdateBounds();
    float hidden = Along(_contentBounds.Size(), axis) - Along(_viewBounds.Size(), axis);
    float wantedMin = Along(_viewBounds.Min(), axis) - value * hidden;
    float delta = wantedMin - Along(_contentBounds.Min(), axis);
    if (std::fabs(delta) <= 0.01f) return;
    Vector2 position = content->AnchoredPosition();
    Along(position, axis) += delta;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

}  // namespace engine
