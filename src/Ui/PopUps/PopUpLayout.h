#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

namespace parlor {

class UiButton;

// The pieces the code-built popups share: a dimmed backdrop that takes every tap, a panel, labels
// and buttons that carry their automation ids.
struct PopUpLayout {
    // A centred rectangle under `parent`.
    static engine::GameObject* Box(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                   engine::Vector2 size);
    // The backdrop on `root` and a panel of `size` in its middle; returns the panel.
    static engine::GameObject& Panel(engine::GameObject& root, engine::Vector2 size);
    // A picture that takes no taps.
    static engine::Image* Picture(engine::GameObject& parent, const char* name, const char* sprite, engine::Vector2 position,
                                  engine::Vector2 size, engine::Color color);
    // How far a label's text shrinks to fit its box before it may spill.
    static constexpr float MinFontScale = 0.6f;
    static constexpr float LabelHeight = 140;
    static engine::Text* Label(engine::GameObject& parent, const char* name, float fontSize, float y,
                               float width = 820);
    // A bar that takes no taps: a capsule track of `size` and a fill of `fill` along it.
    struct ProgressBarParts {
        engine::Slider* bar = nullptr;
        engine::RectTransform* fill = nullptr;
    };
    static ProgressBarParts ProgressBar(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                        engine::Vector2 size, engine::Color fill,
                                        engine::Color track = {0.85f, 0.82f, 0.78f, 1});
    static UiButton* Button(engine::GameObject& parent, const char* name, const std::string& automationId,
                            const std::string& text, engine::Vector2 position, engine::Color color,
                            engine::Vector2 size = {380, 150});

    static constexpr engine::Color Confirm{0.3f, 0.7f, 0.35f, 1};
    static constexpr engine::Color Decline{0.75f, 0.4f, 0.35f, 1};
    static constexpr engine::Color BrokenHeart{0.55f, 0.25f, 0.3f, 1};
};

}  // namespace parlor
