/*
 * Keeps a root canvas's rectangle matched to the window and finds the canvas that governs an
 * object. SetScreenSize stores the pixels and calls Refresh, which asks an enabled CanvasScaler on
 * the same object for the factor and writes the result to the RectTransform. Queries on nested
 * canvases climb the parents to the topmost canvas, whose stored values count.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

namespace engine {

void Canvas::SetWorldCamera(Camera* camera) { _worldCamera = camera; }

Camera* Canvas::DrawingCamera() const {
    const Canvas* root = this;
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (const auto* c = o->GetComponent<Canvas>()) root = c;
    Camera* camera = root->_worldCamera.Get();
    return root->_renderMode == CanvasRenderMode::ScreenSpaceCamera && camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return *root;
}

void Canvas::SetScreenSize(Vector2 pixels) {
    // A side of zero or less becomes 1 pixel, so the scaler never takes the logarithm of such a
    // value.
    _screenSize = {pixels.x > 0 ? pixels.x : 1, pixels.y > 0 ? pixels.y : 1};
    Refresh();
}

void Canvas::Refresh() {
    RectTransform* rt = GetGameObject().EnsureRectTransform();
    // A nested canvas is given a RectTransform, but its layout stays its own.
    if (!IsRootCanvas()) return;
    auto* scaler = GetGameObject().GetComponent<CanvasScaler>();
    _scaleFactor = scaler && scaler->Enabled() ? scaler->ScaleFactorFor(_screenSize) : 1.0f;
    // Canvas units are y up; the mirrored y scale makes world space window pixels, y down.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // At 1080 x 1920 pixels and factor 2 the canvas measures 540 x 960 units; the local scale
    // below brings it back to pixels.
    rt->SetSizeDelta(_screenSize / _scaleFactor);
    rt->SetAnchoredPosition(_screenSize * 0.5f);
    rt->SetLocalRotation(0);
    rt->SetLocalScale({_scaleFactor, -_scaleFactor, 1});
}

Vector2 Canvas::CanvasSizeFor(const GameObject& object) {
    // The nearest canvas up the tree answers, with the size of its root.
    for (const GameObject* o = &object; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) return c->Size();
    return DefaultScreenSize;
}

}  // namespace engine
