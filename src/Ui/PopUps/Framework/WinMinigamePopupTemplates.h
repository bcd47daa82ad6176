#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

// The object templates of the level-win reward pop-up: the pop-up with its reward panel, star
// gallery, emitters and buttons, and the bubble over the player's first stars.
class WinMinigamePopupTemplates {
public:
    static void Register(engine::TemplateRegistry& templates);
    static void BuildPopup(engine::GameObject& root);
    static void BuildBubble(engine::GameObject& root);
};

}  // namespace parlor
