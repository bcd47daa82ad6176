#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

// The object template of the classic win pop-up: the panel with its title, the unlock target's
// picture, the star-unlock slider, the daily goals' row, the buttons and hands, the flying star,
// the logo slot and the reward counters, wired to a LevelWinPopUpView.
class LevelWinPopUpTemplates {
public:
    static void Register(engine::TemplateRegistry& templates);
    static void Build(engine::GameObject& root);
};

}  // namespace parlor
