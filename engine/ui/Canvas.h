#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class GameObject;
class RectTransform;

// Not the renderer's RenderMode (engine/render/RendererFactory.h): one name for two enums of one
// namespace breaks the one-definition rule.
// Overlay canvases draw over everything the cameras draw; a camera canvas draws through its world
// camera, after the world and under every overlay, farther planes first.
enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// Root of a UI tree. A root canvas covers the window: its RectTransform is driven to the window
// size divided by the scale factor (from a CanvasScaler on the same object, else 1). A nested canvas
// draws with its parent unless it overrides sorting, in which case it sorts on its own order.
class Canvas : public Component {
public:
    static constexpr Vector2 DefaultScreenSize{1080, 1920};

    Canvas() { _receivesUpdates = false; }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    CanvasRenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { _renderMode = mode; }
    // The camera a camera canvas is drawn through, and how far in front of it the canvas stands.
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    // The camera this canvas draws through: its root canvas's world camera when that root is a
    // camera canvas and the camera is on; null for an overlay (as a camera canvas without one is).
    Camera* DrawingCamera() const;

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // Of the root canvas: window pixels, canvas units per pixel, and the size in canvas units.
    Vector2 ScreenSize() { return RootCanvas()._screenSize; }
    float ScaleFactor() { return RootCanvas()._scaleFactor; }
    Vector2 Size() { return ScreenSize() / ScaleFactor(); }

    // Window size in pixels; the draw-list builder sets it every frame on root canvases.
    void SetScreenSize(Vector2 pixels);
    // Re-applies screen size and scaler to the root canvas's rectangle.
    void Refresh();

    // Size in canvas units of the canvas above `object` (or on it); the default screen without one.
    static Vector2 CanvasSizeFor(const GameObject& object);

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override { Refresh(); }

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100;
    Vector2 _screenSize = DefaultScreenSize;
    float _scaleFactor = 1;
};

}  // namespace engine
