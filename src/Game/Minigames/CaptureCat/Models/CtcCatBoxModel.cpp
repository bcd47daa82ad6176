/*
 * Builds a live cat box from its level record and hands out the cats queued in it. The front of
 * the deque is the next cat to leave: a peek copies the shared pointer and leaves the queue alone,
 * while a dequeue or a removal shortens it. A miss is reported by false or nullopt, and the
 * caller's cat pointer is then left untouched.
 */
#include "Game/Minigames/CaptureCat/Models/CtcCatBoxModel.h"

#include <algorithm>

#include "Game/Minigames/CaptureCat/Utils/CtcDirectionUtils.h"

namespace parlor::capturecat {

CtcCatBoxModel CtcCatBoxModel::FromLevelData(const CtcCatBox& catBoxData, std::int32_t id, std::int32_t nextCatId) {
    CtcCatBoxModel box;
    box.Id = id;
    box.Position = catBoxData.Position;
    box.Direction = catBoxData.Direction;
    // With nextCatId 5 and three cats the queue gets ids 5, 6 and 7. The counter is a by-value
    // copy, so the caller must advance its own by the number of cats.
    for (const CtcCat& cat : catBoxData.Cats) box._catQueue.push_back(std::make_shared<CtcCatModel>(CtcCatModel::FromLevelData(cat, nextCatId++)));
    return box;
}

Vector2Int CtcCatBoxModel::OpeningCell() const {
    const Vector2Int step = CtcDirectionUtils::ToVector2Int(Direction);
    return {Position.x + step.x, Position.y + step.y};
}

std::optional<CtcColor> CtcCatBoxModel::NextCatColor() const {
    if (_catQueue.empty()) return std::nullopt;
    return _catQueue.front()->Color;
}

bool CtcCatBoxModel::TryDequeue(CatPtr& cat) {
    if (_catQueue.empty()) return false;
    // Moved out before pop_front destroys the slot, so the box keeps no share in the cat.
    cat = std::move(_catQueue.front());
    _catQueue.pop_front();
    return true;
}

bool CtcCatBoxModel::TryGetNextCat(CatPtr& cat) const { return TryPeekCatAt(0, cat); }

bool CtcCatBoxModel::TryPeekCatAt(std::int32_t index, CatPtr& cat) const {
    // A negative index has to be caught before the cast to size_t, which would turn it into a huge
    // one.
    if (index < 0 || index >= RemainingCount()) return false;
    cat = _catQueue[static_cast<std::size_t>(index)];
    return true;
}

bool CtcCatBoxModel::RemoveCat(const CtcCatModel& model) {
    const auto it = std::ranges::find_if(_catQueue, [&](const CatPtr& cat) { return cat.get() == &model; });
    if (it == _catQueue.end()) return false;
    _catQueue.erase(it);
    return true;
}

bool CtcCatBoxModel::RemoveCat(CtcColor color) {
    const auto it = std::ranges::find_if(_catQueue, [&](const CatPtr& cat) { return cat->Color == color; });
    if (it == _catQueue.end()) return false;
    _catQueue.erase(it);
    return true;
}

}  // namespace parlor::capturecat
