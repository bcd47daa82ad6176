#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;

// Orthographic 2D camera looking down -z at its transform's position: `size` world units from
// the window centre to its top edge. Screen positions are window pixels, top left origin, y down.
class Camera : public Component {
public:
    Camera() { _receivesUpdates = false; }
    ~Camera() override;

    // The enabled camera of the engine with the highest depth, the first enabled of equal ones;
    // null without one. A scene's own camera takes over from the boot scene's with a higher depth.
    static Camera* Main(Engine& engine);
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }

    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size > 0 ? size : _size; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    // The draw-list builder sets the window size every frame.
    Vector2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vector2 pixels);

    float PixelsPerUnit() const { return _screenSize.y / (2 * _size); }
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // On the z = 0 plane.
    Vector3 ScreenToWorldPoint(Vector2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _size = 5;
    int _depth = 0;
    Color _background{0.12f, 0.12f, 0.16f, 1};
    Vector2 _screenSize{1080, 1920};
};

}  // namespace engine
