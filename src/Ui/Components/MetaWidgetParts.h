#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace parlor {

class UiButton;

// The pieces the meta-game widgets' templates are built from, and their colours: boxes centred in
// their parent on the 1080 x 1920 reference canvas, pictures and labels that take no taps.
struct MetaWidgetParts {
    static constexpr engine::Color Cream{0.97f, 0.95f, 0.9f, 1};
    static constexpr engine::Color Ink{0.25f, 0.2f, 0.35f, 1};
    static constexpr engine::Color Bar{0.12f, 0.13f, 0.2f, 0.85f};
    static constexpr engine::Color Green{0.3f, 0.7f, 0.35f, 1};
    static constexpr engine::Color Gold{1.0f, 0.78f, 0.25f, 1};
    static constexpr engine::Color Plum{0.45f, 0.3f, 0.7f, 1};

    static engine::GameObject* Box(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size);
    // `root` itself, centred at this size.
    static engine::RectTransform& Sized(engine::GameObject& root, engine::Vector2 size);
    static engine::Image* Picture(engine::GameObject& parent, const char* name, const char* sprite, engine::Vector2 position,
                                  engine::Vector2 size, engine::Color color);
    // A picture drawn sliced, its corners kept at any size.
    static engine::Image* Panel(engine::GameObject& parent, const char* name, const char* sprite, engine::Vector2 position,
                                engine::Vector2 size, engine::Color color);
    // A long text is drawn smaller rather than spilling, on one line where the box holds one.
    static engine::Text* Label(engine::GameObject& parent, const char* name, const char* text, float fontSize, engine::Vector2 position,
                               engine::Vector2 size, engine::Color color, engine::TextAlign align = engine::TextAlign::MiddleCenter);
    // A capsule of `color` on `object` that is a button with this automation id.
    static UiButton* CapsuleButton(engine::GameObject& object, engine::Color color, const char* automationId);
};

}  // namespace parlor
