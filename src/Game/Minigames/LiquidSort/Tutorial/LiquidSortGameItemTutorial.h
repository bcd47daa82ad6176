#pragma once

#include <cstdint>
#include <string_view>

namespace parlor::liquidsort {

// Liquid sort's one-time obstacle explanations; a member's name is its tutorial key.
enum class LiquidSortGameItemTutorial : std::int32_t {
    Veil = 0,
    HiddenBoxPopUp = 1,
    FrozenBottle = 2,
};

constexpr std::string_view LiquidSortGameItemTutorialName(LiquidSortGameItemTutorial value) {
    switch (value) {
        case LiquidSortGameItemTutorial::Veil: return "Veil";
        case LiquidSortGameItemTutorial::HiddenBoxPopUp: return "HiddenBoxPopUp";
        case LiquidSortGameItemTutorial::FrozenBottle: return "FrozenBottle";
    }
    return {};
}

}  // namespace parlor::liquidsort
