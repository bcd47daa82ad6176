#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace parlor::arrowsaway {

// The object templates of arrows away's board: the level's root view with its camera, lines and
// game widget, and one arrow line.
struct ARAViewTemplates {
    // World units the opening's cover spans, past any board the camera frames; it hides the dots
    // (drawn at 5) while the lines (from 10) grow over it.
    static constexpr float OverlaySize = 400;
    static constexpr int OverlayOrder = 7;
    // Over every line and dot of the default layer; the highlight layer draws above it.
    static constexpr int PickDimOrder = 50;
    static void Register(engine::TemplateRegistry& templates);
    static void BuildGameView(engine::GameObject& root);
};

}  // namespace parlor::arrowsaway
