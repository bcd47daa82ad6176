#pragma once

#include <functional>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace parlor {

class TutorialView;

// Points a first-time player at one button: the tutorial view shows its overlay with a single
// click-through hole `scale` times the button's size about the button's centre, whose tap runs
// `onClick`, and its hand on that centre.
struct TutorialButtonCutout {
    // The game's tutorial view under `parent` with only its overlay and plain hand, switched off
    // until Show.
    static TutorialView* Instantiate(engine::GameObject& parent);
    static void Show(TutorialView& tutorial, const engine::RectTransform& button, float scale, std::function<void()> onClick);
};

}  // namespace parlor
