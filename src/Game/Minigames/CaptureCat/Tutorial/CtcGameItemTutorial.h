#pragma once

#include <cstdint>
#include <string_view>

namespace parlor::capturecat {

// Capture cat's one-time board-element explanations; a member's name is its tutorial key.
enum class CtcGameItemTutorial : std::int32_t {
    BlockWithDirection = 0,
    CatBox = 1,
    CombinedBlock = 2,
};

constexpr std::string_view CtcGameItemTutorialName(CtcGameItemTutorial value) {
    switch (value) {
        case CtcGameItemTutorial::BlockWithDirection: return "BlockWithDirection";
        case CtcGameItemTutorial::CatBox: return "CatBox";
        case CtcGameItemTutorial::CombinedBlock: return "CombinedBlock";
    }
    return {};
}

}  // namespace parlor::capturecat
