#pragma once

#include <utility>
#include <vector>

#include "Game/Minigames/ColumnSort/RodElement.h"
#include "Game/Minigames/ColumnSort/RodItemData.h"
#include "Game/Minigames/ColumnSort/RodType.h"

namespace parlor::columnsort {

// One rod of a level record: its kind, its veil's piece and its slots, index 0 at the bottom.
// The number of slots is the rod's capacity, trailing Empty ones included. The record checks
// nothing; the level validator does.
class RodData {
public:
    RodData() = default;
    RodData(RodType type, RodItemData coverData, std::vector<RodElement> items)
        : Type(type), Items(std::move(items)), _coverData(coverData) {}

    // For a Covered rod, the piece whose completed rod lifts the veil; ignored for other kinds.
    const RodItemData& CoverData() const { return _coverData; }
    void SetCoverData(const RodItemData& coverData) { _coverData = coverData; }
    int Capacity() const { return static_cast<int>(Items.size()); }

    RodType Type = RodType::Normal;
    std::vector<RodElement> Items;

    friend bool operator==(const RodData&, const RodData&) = default;

    template <class V>
    void Fields(V& v) {
        v("type", Type);
        v("cover_data", _coverData);
        v("items", Items);
    }

private:
    RodItemData _coverData;
};

}  // namespace parlor::columnsort
