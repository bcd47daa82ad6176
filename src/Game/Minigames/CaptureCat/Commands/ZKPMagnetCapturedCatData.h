#pragma once

#include <cstdint>
#include <memory>

#include "Game/Minigames/CaptureCat/Models/CtcCatModel.h"
#include "Utilities/Vector2Int.h"

namespace parlor::capturecat {

// One cat the magnet takes: a board cat at its own cell, or a box's cat at the box's cell.
struct ZKPMagnetCapturedCatData {
    static constexpr std::int32_t InvalidId = -1;

    std::shared_ptr<CtcCatModel> CatModel;
    Vector2Int Position;
    std::int32_t BoxId = InvalidId;

    bool IsCatBox() const { return BoxId != InvalidId; }
    static ZKPMagnetCapturedCatData FromCat(std::shared_ptr<CtcCatModel> cat, Vector2Int position) { return {std::move(cat), position, InvalidId}; }
    static ZKPMagnetCapturedCatData FromCatBox(std::shared_ptr<CtcCatModel> cat, Vector2Int position, std::int32_t boxId) {
        return {std::move(cat), position, boxId};
    }
};

}  // namespace parlor::capturecat
