#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Minigames/CaptureCat/Levels/CtcBlock.h"
#include "Game/Modules/Booster/IGameItemModel.h"

namespace parlor::capturecat {

// A live block. Its cells are its own copy (moves overwrite them in place; the count never
// changes); its state changes only through the four operations below.
class CtcBlockModel final : public VTModel, public IGameItemModel {
public:
    CtcBlockModel() = default;
    static CtcBlockModel FromLevelData(const CtcBlock& blockData, std::int32_t id);

    std::int32_t Id = 0;
    std::vector<Vector2Int> Cells;
    CtcColor Color = CtcColor::White;
    std::optional<std::vector<CtcGimmick>> Gimmicks;

    std::int32_t Capacity() const { return _capacity; }
    CtcBlockState State() const { return _state; }
    std::int32_t CombinedGroupId() const { return _combinedGroupId; }

    std::int32_t Width() const;
    std::int32_t Height() const;
    bool IsCombined() const { return _combinedGroupId > 0; }
    bool HasAxisLock() const { return LockedAxis().has_value(); }
    // The orientation of the first AxisLock gimmick.
    std::optional<CtcOrientation> LockedAxis() const;
    // Unselected or Selected: neither going nor gone.
    bool IsInteractable() const { return _state == CtcBlockState::Unselected || _state == CtcBlockState::Selected; }
    // BeingDestroyed or Destroyed: it no longer occupies its cells.
    bool IsGone() const { return !IsInteractable(); }
    bool Occupies(Vector2Int cell) const;

    // For a column x holding one of the block's cells: x from the block's left, and the lowest
    // and highest cell of that column from the block's bottom.
    std::int32_t ShiftForIndex(std::int32_t index) const;
    std::int32_t FloorForIndex(std::int32_t index) const;
    std::int32_t CeilForIndex(std::int32_t index) const;

    void Select() { _state = CtcBlockState::Selected; }
    void Deselect() { _state = CtcBlockState::Unselected; }
    void MarkAsDestroyed() { _state = CtcBlockState::Destroyed; }
    void SetCombinedGroup(std::int32_t groupId) { _combinedGroupId = groupId; }
    void ClearCombinedGroup() { _combinedGroupId = 0; }
    // Capacity falls by `amount`, never below 0; reaching 0 starts the destruction (true).
    bool DecrementCapacity(std::int32_t amount);

private:
    // The lowest and highest cell of column `index`, from the block's bottom row.
    std::pair<std::int32_t, std::int32_t> ColumnFromBottom(std::int32_t index) const;

    std::int32_t _capacity = 0;
    CtcBlockState _state = CtcBlockState::Unselected;
    std::int32_t _combinedGroupId = 0;
};

}  // namespace parlor::capturecat
