#pragma once

#include <vector>

#include "engine/world/Renderer2D.h"

namespace engine {

// A polyline of constant width (world units) with mitred joints, optionally closed.
// Points are in the object's local space unless useWorldSpace is set.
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

    void Populate(DrawList& list, const Camera& camera) const override;

private:
    std::vector<Vector2> _points;
    float _width = 0.1f;
    bool _loop = false;
    bool _useWorldSpace = false;
};

}  // namespace engine
