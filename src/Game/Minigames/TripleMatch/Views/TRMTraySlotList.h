#pragma once

#include <optional>
#include <vector>

#include "Game/Minigames/TripleMatch/Levels/TRMGameItemType.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayCellState.h"

namespace parlor::triplematch {

class GameItemModel;

// The tray's slot rules without any drawing: the containers counted in the tray, left to right,
// each with its kind, state and the slot it stands on or moves to. The list changes at once; the
// tray widget animates what it reports. Entries are named by a handle the caller chooses.
class TRMTraySlotList {
public:
    struct Entry {
        int handle = 0;
        TRMGameItemType kind = TRMGameItemType::Item1;
        const GameItemModel* model = nullptr;
        TRMTrayCellState state = TRMTrayCellState::MovingToTray;
        int cellIndex = 0;
    };
    // One container closing a gap: it travels through `legs` (slot numbers, the last one its new
    // slot), starting `delayFrames` after the compaction.
    struct Move {
        int handle = 0;
        std::vector<int> legs;
        int delayFrames = 0;
    };
    // A container handed back to the field `frame` frames after the eject began.
    struct Eject {
        int handle = 0;
        int frame = 0;
    };

    explicit TRMTraySlotList(int slotCount) : _slotCount(slotCount) {}

    int SlotCount() const { return _slotCount; }
    int Count() const { return static_cast<int>(_entries.size()); }
    const std::vector<Entry>& Entries() const { return _entries; }
    bool HasCapacity() const { return Count() < _slotCount; }
    // Exactly one slot free: the last platform warns.
    bool IsLastCellActive() const { return _slotCount - Count() == 1; }

    // Right after the last container of the kind, unless that one is merging (or about to): then,
    // as with a kind not in the tray, the end.
    int InsertionPoint(TRMGameItemType kind) const;
    // Inserts at the insertion point, moving to that slot; returns its index.
    int Insert(int handle, TRMGameItemType kind, const GameItemModel* model);
    // The handles right of `index`, in order.
    std::vector<int> RightOf(int index) const;
    // For each model in order, the first container showing it that is not taken yet becomes
    // WillBeMerged; models without a container are skipped. The handles found, in model order.
    std::vector<int> MarkWillBeMerged(const std::vector<const GameItemModel*>& models);

    Entry* Find(int handle);
    const Entry* Find(int handle) const;
    // -1 when the handle is not in the list.
    int IndexOf(int handle) const;
    // The first container showing the model, if any.
    const Entry* FindByModel(const GameItemModel* model) const;
    void SetState(int handle, TRMTrayCellState state);
    // Takes the handles out of the list; those absent are ignored.
    void Remove(const std::vector<int>& handles);
    // Every handle, left to right, and an empty list.
    std::vector<int> Clear();

    // A shift that starts now: the container's current index when it is a slot and differs from
    // where it stands; it then stands there.
    std::optional<int> TakeShiftTarget(int handle);
    // Closing gaps, leftward only: every container standing right of its index and not merging
    // travels slot by slot to its index, the first one at once and every later one after
    // `staggerFrames`. The containers then stand at their indices.
    std::vector<Move> PlanCompaction(int staggerFrames);
    // Each container leaves `itemFrame + index × staggerFrames` frames in.
    std::vector<Eject> PlanEject(int itemFrame, int staggerFrames) const;

private:
    int _slotCount;
    std::vector<Entry> _entries;
};

}  // namespace parlor::triplematch
