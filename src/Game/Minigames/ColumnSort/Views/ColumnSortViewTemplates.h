#pragma once

namespace engine {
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
};

}  // namespace parlor::columnsort
