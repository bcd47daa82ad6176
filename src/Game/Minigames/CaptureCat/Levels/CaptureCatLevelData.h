#pragma once

#include <cstdint>
#include <vector>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Minigames/CaptureCat/Levels/CtcBlock.h"
#include "Game/Minigames/CaptureCat/Levels/CtcCat.h"
#include "Game/Minigames/CaptureCat/Levels/CtcCatBox.h"
#include "Game/Minigames/CaptureCat/Levels/CtcDifficulty.h"
#include "Game/Minigames/CaptureCat/Levels/CtcFloor.h"

namespace parlor::capturecat {

// A capture-cat level file: floor cells, loose cats, cat boxes with their queues and the blocks.
// It is the level's input only: the board copies what it changes, and only the colour variant
// rewrites it (its colours, before the board is built).
class CaptureCatLevelData : public AbstractMiniGameLevelData {
public:
    CaptureCatLevelData() : AbstractMiniGameLevelData(MiniGameType::CaptureCat) {}
    CaptureCatLevelData(const Guid& levelId, CtcDifficulty difficulty, std::int32_t timeLimit, std::vector<CtcFloor> floors,
                        std::vector<CtcCat> cats, std::vector<CtcCatBox> catBoxes, std::vector<CtcBlock> blocks);

    // The base's members, then this record's. "floors", every block's "cells" and every box's
    // "cats" must be there (FieldJsonError naming the missing list otherwise); the other lists
    // read as empty when absent, and a missing number as 0.
    void ReadJson(const nlohmann::json& json) override;
    // Leaves out "combined_group_id" of a single block and "gimmicks" a block has none of.
    void WriteJson(nlohmann::json& json) const override;

    // Rows spanned by the floors and the boxes; 0 without floors, whatever the boxes.
    std::int32_t Height() const;
    // Above 0 the level is timed.
    bool IsTimed() const { return TimeLimit > 0; }

    CtcDifficulty Difficulty = CtcDifficulty::Normal;
    // Seconds; 0 or less: no time limit.
    std::int32_t TimeLimit = 0;
    std::vector<CtcFloor> Floors;
    std::vector<CtcCat> Cats;
    std::vector<CtcCatBox> CatBoxes;
    std::vector<CtcBlock> Blocks;
};

}  // namespace parlor::capturecat
