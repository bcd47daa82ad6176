#pragma once

#include <string>

#include "Game/Core/Tutorial/TutorialHandlerBase.h"

namespace parlor::tablesort {

// The bubble that follows the dispenser pop-up; it stays up once passed.
class TableSortSpawnerTutorialHandler final : public TutorialHandlerBase {
public:
    static constexpr const char* Text = "Muffins come out of dispensers.";

    explicit TableSortSpawnerTutorialHandler(TutorialViewManagerBase& manager);
    std::string TutorialType() const override;
    bool IsForLevel(const IMiniGameLevelData* levelData) const override;
    engine::Task<void> Proceed() override;
};

}  // namespace parlor::tablesort
