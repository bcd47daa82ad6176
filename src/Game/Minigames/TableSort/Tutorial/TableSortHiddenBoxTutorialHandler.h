#pragma once

#include <string>

#include "Game/Core/Tutorial/TutorialHandlerBase.h"

namespace parlor::tablesort {

// The bubble that follows the mystery box pop-up; it stays up once passed.
class TableSortHiddenBoxTutorialHandler final : public TutorialHandlerBase {
public:
    static constexpr const char* Text = "Remove muffins next to mystery boxes to reveal what's inside.";

    explicit TableSortHiddenBoxTutorialHandler(TutorialViewManagerBase& manager);
    std::string TutorialType() const override;
    bool IsForLevel(const IMiniGameLevelData* levelData) const override;
    engine::Task<void> Proceed() override;
};

}  // namespace parlor::tablesort
