/*
 * Keeps a list of enabled cameras and converts between world and window positions. The list is
 * shared by all engines in the process, so Main filters by engine.
 */
#include "engine/world/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {
namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

// Erasing a camera that is no longer listed does nothing, so this may follow OnDisable.
Camera::~Camera() { std::erase(EnabledCameras(), this); }

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::Main(Engine& engine) {
    Camera* main = nullptr;
    for (Camera* c : EnabledCameras())
        if (&c->GetEngine() == &engine && (!main || c->_depth > main->_depth)) main = c;
    return main;
}

// At least one pixel, which keeps PixelsPerUnit above zero for the division in ScreenToWorldPoint.
void Camera::SetScreenSize(Vector2 pixels) { _screenSize = {std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)}; }

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 eye = GetTransform().Position();
    float ppu = PixelsPerUnit();
    // With size 5 and 1080 x 1920 a unit is 192 pixels, so a point one unit right of and above the
    // eye lands at (732, 768).
    return {(world.x - eye.x) * ppu + _screenSize.x * 0.5f, _screenSize.y * 0.5f - (world.y - eye.y) * ppu};
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
    Vector3 eye = GetTransform().Position();
    float ppu = PixelsPerUnit();
    return {(screen.x - _screenSize.x * 0.5f) / ppu + eye.x, (_screenSize.y * 0.5f - screen.y) / ppu + eye.y, 0};
}

}  // namespace engine
