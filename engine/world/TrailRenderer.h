#pragma once

#include <vector>

#include "engine/world/Renderer2D.h"

namespace engine {

// A fading ribbon behind a moving object: every frame while emitting it records the object's
// world position, and a point older than `time` seconds drops off the tail. The ribbon narrows
// from `startWidth` at the object to `endWidth` at the tail and its alpha falls to 0 there.
class TrailRenderer : public Renderer2D {
public:
    struct Point {
        Vector2 position;
        float age = 0;
    };

    TrailRenderer() { _receivesUpdates = true; }

    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidths(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    // Closer points than this are merged into the newest one, so a resting object adds none.
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    bool Emitting() const { return _emitting; }
    // Off, the trail records nothing new and the tail it has fades out.
    void SetEmitting(bool emitting) { _emitting = emitting; }
    void Clear() { _points.clear(); }

    // Oldest first; the newest is where the object stood last frame.
    const std::vector<Point>& Points() const { return _points; }

    void LateUpdate(float dt) override;
    void Populate(DrawList& list, const Camera& camera) const override;

private:
    std::vector<Point> _points;
    float _time = 0.25f;
    float _startWidth = 0.5f;
    float _endWidth = 0;
    float _minVertexDistance = 0.05f;
    bool _emitting = true;
};

}  // namespace engine
