/*
 * Builds a live cat from its level record, taking state, cell and colour from it and the id from
 * the caller.
 */
#include "Game/Minigames/CaptureCat/Models/CtcCatModel.h"

namespace parlor::capturecat {

CtcCatModel CtcCatModel::FromLevelData(const CtcCat& catData, std::int32_t id) {
    CtcCatModel cat(id, catData.State);
    cat.Position = catData.Position;
    cat.Color = catData.Color;
    return cat;
}

}  // namespace parlor::capturecat
