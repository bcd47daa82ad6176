/*
 * Lists the table-sort tutorials and maps each one to its text key, which the handlers return or
 * pass on as their tutorial type.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace parlor::tablesort {

// Table sort's one-time explanations; a member's name is its tutorial key.
enum class TableSortGameStateTutorial : std::int32_t {
    LastCellHint = 0,
    HiddenBoxPopUp = 1,
    HiddenBox = 2,
    SpawnerPopUp = 3,
    Spawner = 4,
};

// The returned views point at string literals, so they stay valid for the whole run.
constexpr std::string_view TableSortGameStateTutorialName(TableSortGameStateTutorial value) {
    switch (value) {
        case TableSortGameStateTutorial::LastCellHint: return "LastCellHint";
        case TableSortGameStateTutorial::HiddenBoxPopUp: return "HiddenBoxPopUp";
        case TableSortGameStateTutorial::HiddenBox: return "HiddenBox";
        case TableSortGameStateTutorial::SpawnerPopUp: return "SpawnerPopUp";
        case TableSortGameStateTutorial::Spawner: return "Spawner";
    }
    // Reached only by a number outside the enum, which gives an empty name.
    return {};
}

}  // namespace parlor::tablesort
