/*
 * Keeps the tray's containers in one ordered vector, where an entry's index is the slot it should
 * have and cellIndex the slot it was last sent to. Insert and Remove change the indices at once
 * and leave the other entries' cellIndex behind; TakeShiftTarget and PlanCompaction find such
 * differences, update cellIndex and report the movement. Models are compared by address and not
 * owned.
 */
#include "Game/Minigames/TripleMatch/Views/TRMTraySlotList.h"

#include <algorithm>

namespace parlor::triplematch {

// Scans from the right, so the first match is the kind's last container. With kinds A, A, B a new
// A gets index 2; if the second A is merging it gets 3, so it does not land inside a group about
// to leave.
int TRMTraySlotList::InsertionPoint(TRMGameItemType kind) const {
    for (int i = Count() - 1; i >= 0; --i) {
        const Entry& entry = _entries[static_cast<size_t>(i)];
        if (entry.kind != kind) continue;
        if (entry.state == TRMTrayCellState::WillBeMerged || entry.state == TRMTrayCellState::Merging) return Count();
        return i + 1;
    }
    return Count();
}

int TRMTraySlotList::Insert(int handle, TRMGameItemType kind, const GameItemModel* model) {
    const int at = InsertionPoint(kind);
    // Entries further right gain an index but keep their cellIndex, the difference TakeShiftTarget
    // later acts on.
    _entries.insert(_entries.begin() + at, Entry{handle, kind, model, TRMTrayCellState::MovingToTray, at});
    return at;
}

std::vector<int> TRMTraySlotList::RightOf(int index) const {
    std::vector<int> handles;
    for (int i = std::max(0, index + 1); i < Count(); ++i) handles.push_back(_entries[static_cast<size_t>(i)].handle);
    return handles;
}

std::vector<int> TRMTraySlotList::MarkWillBeMerged(const std::vector<const GameItemModel*>& models) {
    std::vector<int> found;
    for (const GameItemModel* model : models) {
        for (Entry& entry : _entries) {
            // Handles already found are skipped, so a model listed twice claims a second
            // container, not the same one again.
            if (entry.model != model || std::find(found.begin(), found.end(), entry.handle) != found.end()) continue;
            entry.state = TRMTrayCellState::WillBeMerged;
            found.push_back(entry.handle);
            break;
        }
    }
    return found;
}

TRMTraySlotList::Entry* TRMTraySlotList::Find(int handle) {
    // The result points into the vector, so do not keep it across Insert, Remove or Clear.
    for (Entry& entry : _entries)
        if (entry.handle == handle) return &entry;
    return nullptr;
}

const TRMTraySlotList::Entry* TRMTraySlotList::Find(int handle) const {
    return const_cast<TRMTraySlotList*>(this)->Find(handle);
}

int TRMTraySlotList::IndexOf(int handle) const {
    for (int i = 0; i < Count(); ++i)
        if (_entries[static_cast<size_t>(i)].handle == handle) return i;
    return -1;
}

const TRMTraySlotList::Entry* TRMTraySlotList::FindByModel(const GameItemModel* model) const {
    for (const Entry& entry : _entries)
        if (entry.model == model) return &entry;
    return nullptr;
}

void TRMTraySlotList::SetState(int handle, TRMTrayCellState state) {
    if (Entry* entry = Find(handle)) entry->state = state;
}

void TRMTraySlotList::Remove(const std::vector<int>& handles) {
    std::erase_if(_entries, [&](const Entry& entry) { return std::find(handles.begin(), handles.end(), entry.handle) != handles.end(); });
}

std::vector<int> TRMTraySlotList::Clear() {
    std::vector<int> handles = RightOf(-1);
    _entries.clear();
    return handles;
}

std::optional<int> TRMTraySlotList::TakeShiftTarget(int handle) {
    const int index = IndexOf(handle);
    // An entry past the last slot has nowhere to go and keeps its old cellIndex.
    if (index < 0 || index >= _slotCount) return std::nullopt;
    Entry& entry = _entries[static_cast<size_t>(index)];
    if (entry.cellIndex == index) return std::nullopt;
    entry.cellIndex = index;
    return index;
}

std::vector<TRMTraySlotList::Move> TRMTraySlotList::PlanCompaction(int staggerFrames) {
    std::vector<Move> moves;
    for (int i = 0; i < Count(); ++i) {
        Entry& entry = _entries[static_cast<size_t>(i)];
        // When slots 0 to 2 of five are emptied, the entry from cell 3 gets legs 2, 1, 0 and the
        // one from cell 4 gets 3, 2, 1. An entry whose cellIndex is below its index is left to
        // TakeShiftTarget.
        if (entry.cellIndex <= i || entry.state == TRMTrayCellState::Merging) continue;
        Move move{entry.handle, {}, moves.empty() ? 0 : staggerFrames};
        for (int slot = entry.cellIndex - 1; slot >= i; --slot) move.legs.push_back(slot);
        entry.cellIndex = i;
        moves.push_back(std::move(move));
    }
    return moves;
}

std::vector<TRMTraySlotList::Eject> TRMTraySlotList::PlanEject(int itemFrame, int staggerFrames) const {
    std::vector<Eject> ejects;
    // With an itemFrame of 10 and a stagger of 3, three entries leave at frames 10, 13 and 16.
    for (int i = 0; i < Count(); ++i) ejects.push_back({_entries[static_cast<size_t>(i)].handle, itemFrame + i * staggerFrames});
    return ejects;
}

}  // namespace parlor::triplematch
