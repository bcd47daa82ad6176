/*
 * Keeps one rod's pieces as a stack in a fixed array, where only the first _count entries are live
 * and the last of them is the top. Most questions about moving rest on the top run, the row of
 * equal visible pieces counted down from the top. A move takes three steps: TryMoveFromRod reads
 * the run without changing the source, TryAddToRod puts what fits on the target, and RemoveFromRod
 * then takes that number off the source. Append skips the rules of play and checks only the room.
 */
#include "Game/Minigames/ColumnSort/RodDataModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace parlor::columnsort {

namespace {

void CheckCapacity(int capacity) {
    if (capacity < 0 || capacity > RodDataModel::MaxCapacity)
        throw std::invalid_argument("A rod holds 0 to " + std::to_string(RodDataModel::MaxCapacity) + " slots, not " +
                                    std::to_string(capacity));
}

}  // namespace

RodDataModel::RodDataModel(const RodData& rodData)
    : _type(rodData.Type), _coverData(rodData.CoverData()), _capacity(rodData.Capacity()) {
    // Must come before the copy below, which writes into an array of MaxCapacity entries without a
    // check of its own.
    CheckCapacity(_capacity);
    // Empty slots are skipped, so the pieces close up: Item, Empty, Item gives a count of 2 with a
    // capacity of 3.
    for (const RodElement& slot : rodData.Items)
        if (slot.IsPiece()) _items[static_cast<std::size_t>(_count++)] = slot;
}

RodDataModel::RodDataModel(RodType type, int capacity) : _type(type), _capacity(capacity) { CheckCapacity(capacity); }

// Hidden pieces stay hidden in the copy; only the kind and the veil's piece change.
RodDataModel RodDataModel::Uncovered(const RodDataModel& model) {
    RodDataModel copy = model;
    copy._type = RodType::Normal;
    copy._coverData = RodItemData{};
    return copy;
}

void RodDataModel::SetCoverData(const RodItemData& coverData) {
    if (_type == RodType::Covered) _coverData = coverData;
}

int RodDataModel::GetTopRunLength() const {
    if (_count == 0 || _type != RodType::Normal) return 0;
    const RodElement& top = _items[static_cast<std::size_t>(_count - 1)];
    int length = 1;
    for (int i = _count - 2; i >= 0; --i) {
        const RodElement& below = _items[static_cast<std::size_t>(i)];
        // A hidden piece ends the run even when its colour matches, so the run never gives away
        // what is in a box.
        if (below.ElementType != RodElementType::Item || below.ItemData != top.ItemData) break;
        ++length;
    }
    return length;
}

int RodDataModel::GetItemsToMoveCount(RodElement& topItem) const {
    const int length = GetTopRunLength();
    if (length > 0) topItem = _items[static_cast<std::size_t>(_count - 1)];
    return length;
}

bool RodDataModel::TryMoveFromRod(RodRun& itemData) const {
    RodElement top;
    const int length = GetItemsToMoveCount(top);
    // A run as long as the capacity means a finished rod, which stays put.
    if (length == 0 || length == _capacity) return false;
    itemData = RodRun{top, length};
    return true;
}

bool RodDataModel::CanAddToRod(const RodRun& itemData, MoveData& moveData) const {
    // Cleared first so that a refusal by the rules leaves no result of an earlier call behind.
    moveData = MoveData();
    if (itemData.Count <= 0 || itemData.Piece.ElementType != RodElementType::Item || _type != RodType::Normal) return false;
    if (_count > 0) {
        const RodElement& top = _items[static_cast<std::size_t>(_count - 1)];
        if (IsComplete() || top.ElementType != RodElementType::Item || top.ItemData != itemData.Piece.ItemData) return false;
    }
    // A run of 3 onto a rod of 4 slots holding 2 pieces moves 2 and leaves 1. On a full rod the
    // count is 0, which gives false.
    const int count = std::min(itemData.Count, _capacity - _count);
    moveData = MoveData(count, itemData.Count - count);
    return count > 0;
}

bool RodDataModel::TryAddToRod(const RodRun& itemData, MoveData& moveData, bool isSimulate) {
    if (!CanAddToRod(itemData, moveData)) return false;
    if (!isSimulate) Append(itemData.Piece, moveData.MovedCount);
    return true;
}

void RodDataModel::RemoveFromRod(int movedCount, bool& revealNext) {
    revealNext = false;
    // The clamp keeps _count from going below zero. Pieces above the new count stay in the array
    // as leftovers.
    _count -= std::clamp(movedCount, 0, _count);
    if (_count == 0) return;
    RodElement& top = _items[static_cast<std::size_t>(_count - 1)];
    if (top.ElementType == RodElementType::HiddenItem) {
        top.ElementType = RodElementType::Item;
        revealNext = true;
    }
}

bool RodDataModel::TryGetTopItem(RodElement& topItem) const {
    if (_count == 0 || _type != RodType::Normal) return false;
    topItem = _items[static_cast<std::size_t>(_count - 1)];
    return true;
}

bool RodDataModel::Append(const RodElement& piece, int count) {
    // Tested before anything is written, so the pieces go on all together or not at all.
    if (count < 0 || count > _capacity - _count) return false;
    for (int i = 0; i < count; ++i) _items[static_cast<std::size_t>(_count++)] = piece;
    return true;
}

// Compares the live pieces only; a defaulted comparison would also see the leftovers above _count
// and call equal rods different.
bool operator==(const RodDataModel& a, const RodDataModel& b) {
    return a._type == b._type && a._coverData == b._coverData && a._capacity == b._capacity &&
           std::ranges::equal(a.Items(), b.Items());
}

}  // namespace parlor::columnsort
