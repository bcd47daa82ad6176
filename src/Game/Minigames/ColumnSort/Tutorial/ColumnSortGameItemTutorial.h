#pragma once

#include <cstdint>
#include <string_view>

namespace parlor::columnsort {

// Column sort's one-time item explanations; a member's name is its tutorial key.
enum class ColumnSortGameItemTutorial : std::int32_t {
    Veil = 0,
    HiddenBoxPopUp = 1,
};

constexpr std::string_view ColumnSortGameItemTutorialName(ColumnSortGameItemTutorial value) {
    switch (value) {
        case ColumnSortGameItemTutorial::Veil: return "Veil";
        case ColumnSortGameItemTutorial::HiddenBoxPopUp: return "HiddenBoxPopUp";
    }
    return {};
}

}  // namespace parlor::columnsort
