/*
 * Keeps the waiting items in a vector of per-kind lists, searched from the front, so the kinds
 * stay in arrival order. A list is made with its first item and leaves whole, so no empty one
 * stays behind.
 */
#include "Game/Minigames/TripleMatch/Models/TRMTrayItems.h"

#include <algorithm>

namespace parlor::triplematch {

const TRMTrayItems::ItemList* TRMTrayItems::Find(TRMGameItemType kind) const {
    const auto it = std::ranges::find(_entries, kind, &Entry::first);
    return it == _entries.end() ? nullptr : &it->second;
}

// The returned reference points into the entries, so use it before the next change to the tray.
const TRMTrayItems::ItemList& TRMTrayItems::Append(const std::shared_ptr<GameItemModel>& item) {
    auto it = std::ranges::find(_entries, item->ItemType, &Entry::first);
    if (it == _entries.end()) it = _entries.insert(_entries.end(), Entry{item->ItemType, {}});
    it->second.push_back(item);
    return it->second;
}

TRMTrayItems::ItemList TRMTrayItems::Remove(TRMGameItemType kind) {
    const auto it = std::ranges::find(_entries, kind, &Entry::first);
    if (it == _entries.end()) return {};
    // Moved out first, because the erase destroys the entry that holds the list.
    ItemList items = std::move(it->second);
    _entries.erase(it);
    return items;
}

std::size_t TRMTrayItems::ItemCount() const {
    std::size_t count = 0;
    for (const auto& [kind, items] : _entries) count += items.size();
    return count;
}

bool TRMTrayItems::ContainsItem(const GameItemModel* item) const {
    for (const auto& [kind, items] : _entries)
        if (std::ranges::any_of(items, [&](const auto& waiting) { return waiting.get() == item; })) return true;
    return false;
}

}  // namespace parlor::triplematch
