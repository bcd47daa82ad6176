#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace parlor {

class UiButton;

// The pieces the framework popups' templates share, on the 1080 x 1920 reference canvas.
struct FrameworkPopupLayout {
    // The popup's root: stretched over the popup container, with its canvas, canvas group and the
    // screen animator that fades it in and out.
    static void AddRoot(engine::GameObject& root);
    // A picture over the whole popup that takes every tap, so nothing under the popup gets one.
    static engine::Image* Backdrop(engine::GameObject& root, const char* name, const char* sprite, engine::Color color);
    // The same as a button with this automation id.
    static UiButton* BackdropButton(engine::GameObject& root, const std::string& automationId, engine::Color color);
    // Anchored to every edge of its parent, with no margin.
    static void Stretch(engine::GameObject& object);
    static void SetUniformScale(engine::GameObject* object, float scale);
    // The panel's frame: its rounded corners keep their size however large the panel, and it takes
    // the taps that miss the panel's buttons.
    static engine::Image* Frame(engine::GameObject& panel, engine::Vector2 size);
};

}  // namespace parlor
