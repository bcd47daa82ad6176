#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "Game/Minigames/TripleMatch/Models/GameItemModel.h"

namespace parlor::triplematch {

// The items waiting in the tray, grouped by kind: one list per kind, each in arrival order, the
// kinds in the order their first item arrived (the order the reset returns them in).
class TRMTrayItems {
public:
    using ItemList = std::vector<std::shared_ptr<GameItemModel>>;
    using Entry = std::pair<TRMGameItemType, ItemList>;

    // The kind's list, or null when none of its items waits.
    const ItemList* Find(TRMGameItemType kind) const;
    bool Contains(TRMGameItemType kind) const { return Find(kind) != nullptr; }
    // Appends to the kind's list, making one at the end when it has none; the list afterwards.
    const ItemList& Append(const std::shared_ptr<GameItemModel>& item);
    // Takes the kind's list out; empty when it had none.
    ItemList Remove(TRMGameItemType kind);
    void Clear() { _entries.clear(); }

    // Every item waiting, over all kinds.
    std::size_t ItemCount() const;
    std::size_t KindCount() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }
    bool ContainsItem(const GameItemModel* item) const;

    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace parlor::triplematch
