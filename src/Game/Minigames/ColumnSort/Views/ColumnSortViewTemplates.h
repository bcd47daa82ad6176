#pragma once

namespace engine {
class GameObject;
class TemplateRegistry;
}

namespace parlor::columnsort {

// Column sort's object templates, drawn with the sprite library's shapes.
struct ColumnSortViewTemplates {
    static constexpr const char* View = "ColumnSort/View";
    static constexpr const char* Platform = "ColumnSort/Platform";
    static constexpr const char* Rod = "ColumnSort/Rod";
    static constexpr const char* Item = "ColumnSort/Item";
    static constexpr const char* HiddenItem = "ColumnSort/HiddenItem";
    static constexpr const char* HintItem = "ColumnSort/HintItem";

    static void Register(engine::TemplateRegistry& templates);

    // The builders, for templates that add to these objects.
    static void BuildRod(engine::GameObject& root);
    static void BuildItem(engine::GameObject& root);
    static void BuildHiddenItem(engine::GameObject& root);
    static void BuildHintItem(engine::GameObject& root);
    static void BuildPlatform(engine::GameObject& root);
};

}  // namespace parlor::columnsort
