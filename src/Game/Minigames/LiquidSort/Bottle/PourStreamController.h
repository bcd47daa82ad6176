#pragma once

#include <vector>

#include "Game/Minigames/LiquidSort/Bottle/IPoolableVisual.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/world/Gradient.h"

namespace engine {
class LineRenderer;
class Transform;
}

namespace parlor::liquidsort {

// The falling liquid of one pour, drawn as a line: a cubic Bezier curve from the tilted source's
// lip to an anchor above the destination's neck, then a straight fall from the anchor into the
// destination's liquid. Position 0 along the line is its top (source) end, 1 its lower end.
class PourStreamController : public engine::Component, public IPoolableVisual {
public:
    float streamTopLocalY = 3.3f;     // the anchor's height in the destination's frame
    float liquidPenetration = 0.3f;   // how far below the surface the stream ends
    int curveSegments = 10;
    float tangentMultiplier = 0.4f;   // control points as a share of the curve's chord
    engine::Vector2 sourceEdgeOffset{0, 0};  // its x is mirrored with the pour's direction
    int verticalSegments = 2;         // points of the fall
    float dissolveZone = 0.15f;       // share of the line an end fades over

    // The fewest segments that still draw both sections.
    static constexpr int MinCurveSegments = 1;
    static constexpr int MinVerticalSegments = 2;

    void Show(engine::Color liquidColor, engine::Transform& destination);
    void AttachSource(engine::Transform& source, engine::Vector3 neckOffset, bool isLeftDirection);
    // Only while shown and attached.
    void UpdateSource(engine::Transform& source, engine::Vector3 neckOffset);
    // The lower end falls to `targetWorldY` less the penetration; both ends fade until it is there.
    void BeginExtend(float targetWorldY, float duration);
    void SetEndWorldY(float worldY);
    // Detaches and shrinks the stream from its top into the liquid, then hides it.
    void BeginRetract(float targetWorldY, float duration);
    void Hide();
    void KillAllTweens();

    bool HasReachedTarget() const;
    int TotalPointCount() const { return curveSegments + verticalSegments + 1; }
    bool IsActive() const override { return _isActive; }
    void OnAcquire() override;
    void OnRelease() override { Hide(); }

    bool HasSource() const { return _hasSource; }
    bool IsRetracting() const { return _isRetracting; }
    engine::Vector3 AnchorWorldPosition() const { return _anchorWorldPos; }
    float CurrentEndWorldY() const { return _currentEndWorldY; }
    engine::Color StreamColor() const { return _streamColor; }
    // World points as last drawn, top first.
    const std::vector<engine::Vector3>& Points() const { return _points; }
    engine::LineRenderer* Line() const { return _lineRenderer.Get(); }

protected:
    void Awake() override;

private:
    void SetUpLine();
    void ValidateSegments();
    engine::Vector3 GetSourceNeckWorldPosition() const;
    void UpdateLineRenderer();
    void RenderCurve(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
    void RenderVerticalSection(engine::Vector3 top, float bottomY);
    void RenderRetract();
    void ApplyColor(bool bottomDissolve, bool topDissolve);

    engine::Ref<engine::Transform> _sourceTransform;
    engine::Vector3 _sourceNeckOffset;
    float _pourDirection = 1;
    bool _hasSource = false;
    engine::Ref<engine::Transform> _destinationTransform;
    engine::Vector3 _anchorWorldPos;
    float _currentEndWorldY = 0;
    bool _isRetracting = false;
    engine::Vector3 _retractStartWorldPos;
    float _retractTopWorldY = 0;
    engine::Tween _endYTween;
    engine::Tween _retractTween;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Color _streamColor = engine::Color::White();
    engine::Gradient _gradient;
    bool _isActive = false;
    std::vector<engine::Vector3> _points;
    std::vector<engine::Vector2> _linePoints;
};

}  // namespace parlor::liquidsort
