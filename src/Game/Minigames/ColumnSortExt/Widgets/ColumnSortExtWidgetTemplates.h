#pragma once

namespace engine {
class TemplateRegistry;
}

namespace parlor::columnsortext {

// The ColumnSortExt rod, piece and platform templates: column sort's rod and piece objects with the
// ColumnSortExt widgets on them.
struct ColumnSortExtWidgetTemplates {
    static constexpr const char* Rod = "ColumnSortExt/Rod";
    static constexpr const char* Item = "ColumnSortExt/Item";
    static constexpr const char* HiddenItem = "ColumnSortExt/HiddenItem";
    static constexpr const char* HintItem = "ColumnSortExt/HintItem";
    static constexpr const char* Platform = "ColumnSortExt/Platform";

    static void Register(engine::TemplateRegistry& templates);
};

}  // namespace parlor::columnsortext
