#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

// The object templates of the main menu's grid: a row of two game cards.
class MultiGameplayGridTemplates {
public:
    static constexpr const char* Row = "MainMenu/GameRow";

    static void Register(engine::TemplateRegistry& templates);
    static void BuildRow(engine::GameObject& root);
    static void BuildCard(engine::GameObject& card);
};

}  // namespace parlor
