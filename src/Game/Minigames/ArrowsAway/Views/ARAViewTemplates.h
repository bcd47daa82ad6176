#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace parlor::arrowsaway {

// The object templates of arrows away's board: the level's root view with its camera, lines and
// board view, and one arrow line.
struct ARAViewTemplates {
    static void Register(engine::TemplateRegistry& templates);
    static void BuildGameView(engine::GameObject& root);
};

}  // namespace parlor::arrowsaway
