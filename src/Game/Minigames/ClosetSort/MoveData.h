#pragma once

#include <optional>
#include <vector>

#include "Game/Minigames/ClosetSort/CellData.h"
#include "Game/Minigames/ClosetSort/FromToData.h"

namespace parlor::closetsort {

// One step of what a move sets off, in the order the views play it: matches, then falls and
// the boxes that opened on landing. A list stays absent until it gets its first entry.
struct MoveData {
    // One per match: the shelf and the index of the first of its three cells.
    std::optional<std::vector<CellData>> ShelvesToClear;
    std::optional<std::vector<FromToData>> FallenItems;
    // The cells hidden items opened in.
    std::optional<std::vector<CellData>> RevealedItems;

    bool HasData() const { return ShelvesToClear || FallenItems || RevealedItems; }

    void AddClear(const CellData& cell) { Add(ShelvesToClear, cell); }
    void AddFall(const FromToData& fall) { Add(FallenItems, fall); }
    void AddReveal(const CellData& cell) { Add(RevealedItems, cell); }

    friend bool operator==(const MoveData&, const MoveData&) = default;

private:
    template <class T>
    static void Add(std::optional<std::vector<T>>& list, const T& value) {
        if (!list) list.emplace();
        list->push_back(value);
    }
};

}  // namespace parlor::closetsort
