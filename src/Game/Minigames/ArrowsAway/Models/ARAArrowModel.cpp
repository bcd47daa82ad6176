/*
 * Derives an arrow's head cell and launch direction once, at construction, from its head-first
 * cell indices.
 */
#include "Game/Minigames/ArrowsAway/Models/ARAArrowModel.h"

#include <utility>

#include "Game/Minigames/ArrowsAway/Extensions/Vector2IntExtensions.h"

namespace parlor::arrowsaway {

ARAArrowModel::ARAArrowModel(std::int32_t id, std::vector<std::int32_t> indices, std::int32_t width)
    : Id(id), Indices(std::move(indices)) {
    using V = Vector2IntExtensions;
    if (Indices.empty() || width < 1) return;
    Position = V::ToV2Int(Indices[0], width);
    if (Indices.size() < 2) return;
    const Vector2Int second = V::ToV2Int(Indices[1], width);
    // A head at (2, 1) with the second cell at (1, 1) gives a step of (1, 0).
    Direction = V::ToDirectionV2Int({Position.x - second.x, Position.y - second.y});
}

}  // namespace parlor::arrowsaway
