#pragma once

#include <array>
#include <span>

#include "Game/Minigames/ColumnSort/MoveData.h"
#include "Game/Minigames/ColumnSort/RodData.h"
#include "Game/Minigames/ColumnSort/RodElement.h"
#include "Game/Minigames/ColumnSort/RodItemData.h"
#include "Game/Minigames/ColumnSort/RodRun.h"
#include "Game/Minigames/ColumnSort/RodType.h"

namespace parlor::columnsort {

// One rod in play: its kind, its veil's piece, its capacity and its pieces, bottom first (Item
// and HiddenItem only). A plain value that owns no memory, so boards copy cheaply.
class RodDataModel {
public:
    // Rods hold at most this many slots; the level validator refuses bigger ones.
    static constexpr int MaxCapacity = 12;

    // An empty Normal rod with no slots.
    RodDataModel() = default;
    // The record's pieces (Empty slots hold nothing, wherever they stand) and its number of slots
    // as capacity. Throws std::invalid_argument for more than MaxCapacity slots.
    explicit RodDataModel(const RodData& rodData);
    // An empty rod of `capacity` slots; throws std::invalid_argument outside 0 to MaxCapacity.
    RodDataModel(RodType type, int capacity);
    // The uncovered copy of a rod: Normal, veil reset, the same capacity and pieces.
    static RodDataModel Uncovered(const RodDataModel& model);

    RodType Type() const { return _type; }
    const RodItemData& CoverData() const { return _coverData; }
    // Takes effect only on a Covered rod.
    void SetCoverData(const RodItemData& coverData);
    int Capacity() const { return _capacity; }
    int Count() const { return _count; }
    std::span<const RodElement> Items() const { return {_items.data(), static_cast<std::size_t>(_count)}; }
    bool IsEmpty() const { return _count == 0; }
    // The top run is shorter than the capacity.
    bool NeedToBeSorted() const { return GetTopRunLength() < _capacity; }
    bool IsComplete() const { return GetTopRunLength() == _capacity; }

    // The top run's length (0 for an empty rod and for one that is not Normal); topItem is the
    // top piece when the length is above 0.
    int GetItemsToMoveCount(RodElement& topItem) const;
    // Whether a tap can lift the top run: not for an empty, covered, frozen or complete rod.
    bool TryMoveFromRod(RodRun& itemData) const;
    // Puts as much of `itemData` as fits (only onto a Normal rod whose top is an equal visible
    // piece, or onto an empty Normal rod); with isSimulate nothing changes. True when at least
    // one piece would move; moveData tells how many moved and how many are left.
    bool TryAddToRod(const RodRun& itemData, MoveData& moveData, bool isSimulate);
    // The simulated put, on a rod that cannot change.
    bool CanAddToRod(const RodRun& itemData, MoveData& moveData) const;
    // Takes up to movedCount pieces off the top; a hidden piece that comes to the top is
    // revealed, and revealNext says so.
    void RemoveFromRod(int movedCount, bool& revealNext);
    // The top piece of a non-empty Normal rod.
    bool TryGetTopItem(RodElement& topItem) const;

    // Set-up steps: recolours one piece; appends pieces as an undo does (false when they would
    // not fit in the rod's slots).
    void SetItemColor(int position, RodItemColor color) { _items[static_cast<std::size_t>(position)].ItemData.Color = color; }
    bool Append(const RodElement& piece, int count);

    friend bool operator==(const RodDataModel& a, const RodDataModel& b);

private:
    int GetTopRunLength() const;

    RodType _type = RodType::Normal;
    RodItemData _coverData;
    int _capacity = 0;
    int _count = 0;
    std::array<RodElement, MaxCapacity> _items{};
};

}  // namespace parlor::columnsort
