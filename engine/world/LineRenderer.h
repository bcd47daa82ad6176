#pragma once

#include <optional>
#include <vector>

#include "engine/world/Gradient.h"
#include "engine/world/Renderer2D.h"

namespace engine {

// A polyline of constant width (world units) with mitred joints, optionally closed.
// Points are in the object's local space unless useWorldSpace is set. A colour gradient, when
// set, tints the line along its length (0 at the first point, 1 at the last), times its colour.
class LineRenderer : public Renderer2D {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points) { _points = std::move(points); }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool value) { _useWorldSpace = value; }
    const std::optional<Gradient>& ColorGradient() const { return _gradient; }
    void SetColorGradient(std::optional<Gradient> gradient) { _gradient = std::move(gradient); }

    void Populate(DrawList& list, const Camera& camera) const override;

private:
    std::vector<Vector2> _points;
    float _width = 0.1f;
    bool _loop = false;
    bool _useWorldSpace = false;
    std::optional<Gradient> _gradient;
};

}  // namespace engine
