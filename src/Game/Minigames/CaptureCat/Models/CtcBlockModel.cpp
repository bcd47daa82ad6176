/*
 * Builds a live block from its level record and answers questions about its shape and remaining
 * capacity. Shape is worked out from the current cells on every call, so nothing has to be
 * refreshed after a move overwrites them. The measurements share one running range of lowest and
 * highest coordinates.
 */
#include "Game/Minigames/CaptureCat/Models/CtcBlockModel.h"

#include <algorithm>
#include <limits>

namespace parlor::capturecat {

namespace {

// Starts inverted, low above high, so the first Add sets both ends and an untouched span has
// length 0. Both ends count: adding 2, 3 and 4 gives 4 - 2 + 1 = 3.
struct Span {
    std::int32_t low = std::numeric_limits<std::int32_t>::max();
    std::int32_t high = std::numeric_limits<std::int32_t>::min();
    void Add(std::int32_t v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    std::int32_t Length() const { return low > high ? 0 : high - low + 1; }
};

}  // namespace

CtcBlockModel CtcBlockModel::FromLevelData(const CtcBlock& blockData, std::int32_t id) {
    CtcBlockModel block;
    block.Id = id;
    block.Cells = blockData.Cells;
    block.Color = blockData.Color;
    block.Gimmicks = blockData.Gimmicks;
    block._capacity = blockData.Capacity;
    block._state = blockData.State;
    block._combinedGroupId = blockData.CombinedGroupId;
    return block;
}

std::int32_t CtcBlockModel::Width() const {
    Span span;
    for (Vector2Int cell : Cells) span.Add(cell.x);
    return span.Length();
}

std::int32_t CtcBlockModel::Height() const {
    Span span;
    for (Vector2Int cell : Cells) span.Add(cell.y);
    return span.Length();
}

std::optional<CtcOrientation> CtcBlockModel::LockedAxis() const {
    if (!Gimmicks) return std::nullopt;
    for (const CtcGimmick& gimmick : *Gimmicks)
        if (gimmick.Type == CtcGimmickType::AxisLock) return gimmick.Orientation;
    return std::nullopt;
}

bool CtcBlockModel::Occupies(Vector2Int cell) const { return std::ranges::find(Cells, cell) != Cells.end(); }

std::int32_t CtcBlockModel::ShiftForIndex(std::int32_t index) const {
    Span xs;
    for (Vector2Int cell : Cells) xs.Add(cell.x);
    return index - xs.low;
}

std::int32_t CtcBlockModel::FloorForIndex(std::int32_t index) const { return ColumnFromBottom(index).first; }

std::int32_t CtcBlockModel::CeilForIndex(std::int32_t index) const { return ColumnFromBottom(index).second; }

// Collects the bottom of the whole block and the range of one column in a single pass. For cells
// (4, 7), (4, 8) and (5, 8) the bottom is 7, so column 4 gives {0, 1} and column 5 gives {1, 1}.
std::pair<std::int32_t, std::int32_t> CtcBlockModel::ColumnFromBottom(std::int32_t index) const {
    Span all;
    Span column;
    for (Vector2Int cell : Cells) {
        all.Add(cell.y);
        if (cell.x == index) column.Add(cell.y);
    }
    return {column.low - all.low, column.high - all.low};
}

bool CtcBlockModel::DecrementCapacity(std::int32_t amount) {
    // Clamping lets a decrement larger than what is left still hit exactly 0, which the next test
    // relies on: capacity 2 minus 3 becomes 0 and the block starts to go.
    _capacity = std::max(0, _capacity - amount);
    if (_capacity != 0) return false;
    _state = CtcBlockState::BeingDestroyed;
    return true;
}

}  // namespace parlor::capturecat
