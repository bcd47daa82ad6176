/*
 * Builds the stream as one array of world points, curve first and fall after it, and rebuilds it
 * whenever an end moves. Show comes first and places an empty stream at the anchor, then
 * AttachSource joins it to the tilted bottle and BeginExtend lowers its end. BeginRetract detaches
 * the source and pulls the top down until Hide switches the line off. Both tweens work by changing
 * the stored heights and calling UpdateLineRenderer, which picks the shape from the source and
 * retract flags.
 */
#include "Game/Minigames/LiquidSort/Bottle/PourStreamController.h"

#include <algorithm>
#include <string>

#include "Utilities/Logging/ELog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/LineRenderer.h"

namespace parlor::liquidsort {

namespace {

constexpr engine::Vector3 WorldUp{0, 1, 0};

// The four weights sum to 1, so t = 0 gives exactly p0 and t = 1 exactly p3; at t = 0.5 they are
// 1/8, 3/8, 3/8 and 1/8.
engine::Vector3 Bezier(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace

void PourStreamController::Awake() {
    SetUpLine();
    Hide();
}

void PourStreamController::ValidateSegments() {
    // Fewer would leave the fall without its lower end (a division by zero) or the curve without points.
    if (verticalSegments < MinVerticalSegments) {
        ELog::LogError("[PourStreamController] verticalSegments " + std::to_string(verticalSegments) + " on " + GetGameObject().Name() +
                       " is below " + std::to_string(MinVerticalSegments) + "; using " + std::to_string(MinVerticalSegments));
        verticalSegments = MinVerticalSegments;
    }
    if (curveSegments < MinCurveSegments) {
        ELog::LogError("[PourStreamController] curveSegments " + std::to_string(curveSegments) + " on " + GetGameObject().Name() +
                       " is below " + std::to_string(MinCurveSegments) + "; using " + std::to_string(MinCurveSegments));
        curveSegments = MinCurveSegments;
    }
}

// Validation must precede the sizing, since TotalPointCount reads both segment counts. The points
// are zeroed here, so a visible line needs a redraw afterwards. The renderer may be missing, which
// is why each use checks it.
void PourStreamController::SetUpLine() {
    ValidateSegments();
    if (!_lineRenderer) _lineRenderer = GetComponent<engine::LineRenderer>();
    _points.assign(static_cast<size_t>(TotalPointCount()), engine::Vector3{});
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetUseWorldSpace(true);
}

// Clears what the previous pour left behind and keeps the line disabled until Show, so a reused
// stream can't flash its old shape.
void PourStreamController::OnAcquire() {
    _isActive = false;
    _hasSource = false;
    _isRetracting = false;
    _sourceTransform = nullptr;
    _destinationTransform = nullptr;
    _currentEndWorldY = 0;
    _retractTopWorldY = 0;
    KillAllTweens();
    SetUpLine();
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(false);
}

// Emptying the handles as well as killing the tweens leaves HasReachedTarget no old extend to look
// at.
void PourStreamController::KillAllTweens() {
    _endYTween.Kill();
    _endYTween = {};
    _retractTween.Kill();
    _retractTween = {};
}

void PourStreamController::Show(engine::Color liquidColor, engine::Transform& destination) {
    KillAllTweens();
    SetUpLine();
    _destinationTransform = &destination;
    _isActive = true;
    _streamColor = liquidColor;
    _hasSource = false;
    _sourceTransform = nullptr;
    _isRetracting = false;
    // The anchor must be known before the lower end is set to its height; the fall then starts
    // with zero length and grows from there.
    _anchorWorldPos = destination.TransformPoint({0, streamTopLocalY, 0});
    _currentEndWorldY = _anchorWorldPos.y;
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(true);
    ApplyColor(true, false);
    UpdateLineRenderer();
}

// Call it after Show, which clears the source. The direction stays fixed for the pour;
// UpdateSource changes just the transform and the neck offset.
void PourStreamController::AttachSource(engine::Transform& source, engine::Vector3 neckOffset, bool isLeftDirection) {
    _sourceTransform = &source;
    _sourceNeckOffset = neckOffset;
    _hasSource = true;
    _pourDirection = isLeftDirection ? -1.0f : 1.0f;
    UpdateLineRenderer();
}

void PourStreamController::UpdateSource(engine::Transform& source, engine::Vector3 neckOffset) {
    if (!_isActive || !_hasSource) return;
    _sourceTransform = &source;
    _sourceNeckOffset = neckOffset;
    UpdateLineRenderer();
}

void PourStreamController::BeginExtend(float targetWorldY, float duration) {
    _endYTween.Kill();
    engine::Ref<PourStreamController> self(this);
    // Starts from the present lower end, so a repeated call continues without a jump. With a
    // surface at 6.3 and a penetration of 0.3 the end stops at 6.0, inside the liquid.
    _endYTween = engine::Tweens::Float(_currentEndWorldY, targetWorldY - liquidPenetration, duration,
                                       [self](float y) {
                                           if (!self) return;
                                           self->_currentEndWorldY = y;
                                           self->UpdateLineRenderer();
                                       })
                     .SetEase(engine::Ease::Linear)
                     .SetLink(GetGameObject())
                     .OnComplete([self] {
                         // On arrival the fade at the lower end is dropped and the whole line
                         // becomes opaque.
                         if (self) self->ApplyColor(false, false);
                     });
}

void PourStreamController::SetEndWorldY(float worldY) {
    // A running extend would overwrite the new height on its next step, so it is killed first.
    _endYTween.Kill();
    _endYTween = {};
    _currentEndWorldY = worldY - liquidPenetration;
    UpdateLineRenderer();
}

void PourStreamController::BeginRetract(float targetWorldY, float duration) {
    _retractTween.Kill();
    // Must be read before _hasSource is cleared below. When the source is already gone the retreat
    // starts at the anchor, leaving just the fall to shrink.
    _retractStartWorldPos = _hasSource && _sourceTransform ? GetSourceNeckWorldPosition() : _anchorWorldPos;
    _hasSource = false;
    _isRetracting = true;
    _retractTopWorldY = _retractStartWorldPos.y;
    ApplyColor(false, true);
    const float target = targetWorldY - liquidPenetration;
    const float startY = _retractStartWorldPos.y;
    engine::Ref<PourStreamController> self(this);
    _retractTween = engine::Tweens::Float(0, 1, duration,
                                          [self, target, startY](float t) {
                                              if (!self) return;
                                              self->_currentEndWorldY = target;
                                              // With a start at 10 and a target of 6, t = 0.25
                                              // puts the top at 9 and t = 0.75 puts it at 7. The
                                              // clamp keeps the top from passing the target.
                                              self->_retractTopWorldY = startY + std::clamp(t, 0.0f, 1.0f) * (target - startY);
                                              self->UpdateLineRenderer();
                                          })
                        .SetEase(engine::Ease::Linear)
                        .SetLink(GetGameObject())
                        .OnComplete([self] {
                            if (self) self->Hide();
                        });
}

// Also ends a finished retract. The destination and the anchor are kept; the next Show replaces
// them.
void PourStreamController::Hide() {
    _sourceTransform = nullptr;
    _isActive = false;
    _hasSource = false;
    _isRetracting = false;
    KillAllTweens();
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetEnabled(false);
}

// True for a shown stream whenever no extend is running, so it tells of arrival only once
// BeginExtend has been called.
bool PourStreamController::HasReachedTarget() const { return _isActive && !_endYTween.IsActive(); }

engine::Vector3 PourStreamController::GetSourceNeckWorldPosition() const {
    const engine::Transform* source = _sourceTransform.Get();
    if (!source) return _anchorWorldPos;
    // The offsets are added in the bottle's own frame, so the lip turns with the tilt; the edge's
    // x changes sign for a leftward pour.
    return source->TransformPoint({_sourceNeckOffset.x + sourceEdgeOffset.x * _pourDirection, _sourceNeckOffset.y + sourceEdgeOffset.y,
                                   _sourceNeckOffset.z});
}

void PourStreamController::RenderCurve(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3) {
    for (int i = 0; i <= curveSegments; ++i)
        _points[static_cast<size_t>(i)] = Bezier(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(curveSegments));
}

void PourStreamController::RenderVerticalSection(engine::Vector3 top, float bottomY) {
    if (verticalSegments < 1) return;
    for (int i = 0; i < verticalSegments; ++i) {
        // Runs from 0 at the top to 1 at the bottom, which needs at least two points. With 10
        // curve segments and 2 fall points, the curve fills indices 0 to 10 and the fall 11 and
        // 12, index 11 repeating the anchor.
        const float f = std::clamp(static_cast<float>(i) / static_cast<float>(verticalSegments - 1), 0.0f, 1.0f);
        _points[static_cast<size_t>(curveSegments + 1 + i)] = {top.x, top.y + (bottomY - top.y) * f, top.z};
    }
}

void PourStreamController::RenderRetract() {
    const engine::Vector3 start = _retractStartWorldPos, anchor = _anchorWorldPos;
    if (_retractTopWorldY > anchor.y) {
        const float span = start.y - anchor.y;
        // Turns the top's height into progress along the chord from start to anchor: start 10,
        // anchor 8 and top 9 give 0.5, so the curve begins halfway. A span of almost nothing
        // counts as complete, avoiding a division by zero.
        const float f = std::clamp(span > 0.001f ? 1 - (_retractTopWorldY - anchor.y) / span : 1.0f, 0.0f, 1.0f);
        const engine::Vector3 s = start + (anchor - start) * f;
        const float d = (s - anchor).Length() * tangentMultiplier;
        RenderCurve(s, s + WorldUp * d, anchor + WorldUp * d, anchor);
        RenderVerticalSection(anchor, _currentEndWorldY);
        return;
    }
    // Once the top is at or below the anchor, the curve's points collapse onto it and the fall
    // alone shortens. The point count stays the same.
    const engine::Vector3 top{anchor.x, _retractTopWorldY, anchor.z};
    for (int i = 0; i <= curveSegments; ++i) _points[static_cast<size_t>(i)] = top;
    RenderVerticalSection(top, _currentEndWorldY);
}

void PourStreamController::UpdateLineRenderer() {
    // The segment counts are public and may change after set-up; the array must match them before
    // the render methods index into it.
    if (static_cast<int>(_points.size()) != TotalPointCount()) SetUpLine();
    // The destination may move.
    if (const engine::Transform* destination = _destinationTransform.Get()) _anchorWorldPos = destination->TransformPoint({0, streamTopLocalY, 0});
    const engine::Vector3 anchor = _anchorWorldPos;
    if (_hasSource && _sourceTransform) {
        const engine::Vector3 p0 = GetSourceNeckWorldPosition();
        // The control points scale with the distance: a chord of 2 and a multiplier of 0.4 place
        // them 0.8 away. The curve leaves along the bottle's up axis and reaches the anchor from
        // straight above, so it runs into the fall without a kink.
        const float d = (p0 - anchor).Length() * tangentMultiplier;
        const engine::Vector2 up = _sourceTransform->TransformVector({0, 1});
        const float length = up.Length();
        // Normalised so that the bottle's scale doesn't stretch the curve; a zero vector falls
        // back to world up.
        const engine::Vector3 sourceUp = length > 0 ? engine::Vector3{up.x / length, up.y / length, 0} : WorldUp;
        RenderCurve(p0, p0 + sourceUp * d, anchor + WorldUp * d, anchor);
        RenderVerticalSection(anchor, _currentEndWorldY);
    } else if (_isRetracting) {
        RenderRetract();
    } else {
        for (int i = 0; i <= curveSegments; ++i) _points[static_cast<size_t>(i)] = anchor;
        RenderVerticalSection(anchor, _currentEndWorldY);
    }
    if (engine::LineRenderer* line = _lineRenderer.Get()) {
        _linePoints.resize(_points.size());
        // The renderer takes 2D points, so z is dropped here.
        for (size_t i = 0; i < _points.size(); ++i) _linePoints[i] = {_points[i].x, _points[i].y};
        line->SetPoints(_linePoints);
    }
}

// Each key is an alpha followed by its position along the line. With a zone of 0.15, a bottom fade
// stays opaque to 0.85 and reaches 0 at the lower end, and a top fade mirrors that. A zone of zero
// or less gives a solid line.
void PourStreamController::ApplyColor(bool bottomDissolve, bool topDissolve) {
    const float z = dissolveZone;
    std::vector<engine::Gradient::AlphaKey> alpha;
    if (z <= 0 || (!bottomDissolve && !topDissolve)) alpha = {{1, 0}, {1, 1}};
    else if (bottomDissolve && topDissolve) alpha = {{0, 0}, {1, z}, {1, 1 - z}, {0, 1}};
    else if (bottomDissolve) alpha = {{1, 0}, {1, 1 - z}, {0, 1}};
    else alpha = {{0, 0}, {1, z}, {1, 1}};
    _gradient.SetKeys({{_streamColor, 0}, {_streamColor, 1}}, std::move(alpha));
    if (engine::LineRenderer* line = _lineRenderer.Get()) line->SetColorGradient(_gradient);
}

}  // namespace parlor::liquidsort
