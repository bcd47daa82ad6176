#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Minigames/CaptureCat/Levels/CtcCatBox.h"
#include "Game/Minigames/CaptureCat/Models/CtcCatModel.h"

namespace parlor::capturecat {

// A live cat box: its cell, its opening and the cats still inside, front first. The queue only
// shrinks.
class CtcCatBoxModel final : public VTModel {
public:
    using CatPtr = std::shared_ptr<CtcCatModel>;

    CtcCatBoxModel() = default;
    // Queued cats get the ids nextCatId, nextCatId + 1, ...; the box starts Idle whatever the file.
    static CtcCatBoxModel FromLevelData(const CtcCatBox& catBoxData, std::int32_t id, std::int32_t nextCatId);

    std::int32_t Id = 0;
    Vector2Int Position;
    CtcDirection Direction = CtcDirection::Up;

    // The cell in front of the box, where its cats leave.
    Vector2Int OpeningCell() const;
    CtcCatBoxState State() const { return _state; }
    void StartSpawning() { _state = CtcCatBoxState::SpawningCat; }
    void StopSpawning() { _state = CtcCatBoxState::Idle; }

    std::int32_t RemainingCount() const { return static_cast<std::int32_t>(_catQueue.size()); }
    bool HasCats() const { return !_catQueue.empty(); }
    bool IsEmpty() const { return _catQueue.empty(); }
    std::optional<CtcColor> NextCatColor() const;
    bool MatchesNextCatColor(CtcColor color) const { return HasCats() && _catQueue.front()->Color == color; }
    const std::deque<CatPtr>& Queue() const { return _catQueue; }

    bool TryDequeue(CatPtr& cat);
    bool TryGetNextCat(CatPtr& cat) const;
    bool TryPeekCatAt(std::int32_t index, CatPtr& cat) const;
    // The first occurrence of that very cat; the others keep their order.
    bool RemoveCat(const CtcCatModel& model);
    // The first queued cat of that colour; the others keep their order.
    bool RemoveCat(CtcColor color);

private:
    CtcCatBoxState _state = CtcCatBoxState::Idle;
    std::deque<CatPtr> _catQueue;
};

}  // namespace parlor::capturecat
