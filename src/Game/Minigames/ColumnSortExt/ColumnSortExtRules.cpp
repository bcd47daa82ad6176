/*
 * Decides which runs of equal pieces may be lifted or moved between rods, and carries the moves
 * out. CanMove checks both rods and fills a plan, which Move then applies without checking again.
 * Play chains these with what follows a move: showing a hidden piece that has come to the top and
 * opening covers. Slots count from the bottom, so the scans walk down from the highest index. A
 * refused check returns false and leaves its message in reason.
 */
#include "Game/Minigames/ColumnSortExt/ColumnSortExtRules.h"

#include <algorithm>
#include <utility>

namespace parlor::columnsortext {

namespace {

bool Refuse(const char*& reason, const char* text) {
    reason = text;
    return false;
}

bool IsCompletedWith(const RodModel& rod, const RodItemConfigReference& kind) {
    // The emptiness test matters because all_of is true for an empty range; a covered rod does not
    // count even when completed.
    return rod.IsCompleted && !rod.IsCovered() && !rod.Items.empty() &&
           std::ranges::all_of(rod.Items, [&](const RodItemModel& item) { return kind.SameKind(item.Config); });
}

// The equal run on top of a source rod, from the top slot down: its kind, length and lowest slot.
bool ScanSource(const RodModel& source, const RodItemConfigReference*& runKind, int& runLength, int& runStart, const char*& reason) {
    using Rules = ColumnSortExtRules;
    runKind = nullptr;
    runLength = 0;
    runStart = -1;
    // Without this, a rod with no slots would skip the loop and be reported as empty instead.
    if (source.Capacity() == 0) return Refuse(reason, Rules::AlreadyCompletedMessage);
    bool metEmpty = false;
    bool runEnded = false;
    // From the bottom, slots A, B, B, empty give kind B, length 2 and start 1; the A ends the run.
    for (int slot = source.Capacity() - 1; slot >= 0 && !runEnded; --slot) {
        const RodItemModel& item = source.Items[static_cast<std::size_t>(slot)];
        if (item.IsEmpty()) {
            if (runKind)
                runEnded = true;  // a gap below the run; the rod's shape forbids it
            else
                metEmpty = true;
            continue;
        }
        if (!runKind) {
            if (item.IsHidden) return Refuse(reason, Rules::HiddenItemMessage);
            // Points into the source's own items, so it holds only while those stay unchanged.
            runKind = &item.Config;
        } else if (item.IsHidden || !runKind->SameKind(item.Config)) {
            // A hidden piece ends the run whatever its kind, so a lift never takes pieces the
            // player has not seen.
            runEnded = true;
            continue;
        }
        ++runLength;
        runStart = slot;
    }
    if (!runKind) return Refuse(reason, Rules::SourceEmptyMessage);
    // No empty slot and no break means one visible kind fills the whole rod, which has nothing
    // left to gain from a move.
    if (!metEmpty && !runEnded) return Refuse(reason, Rules::AlreadyCompletedMessage);
    return true;
}

}  // namespace

bool ColumnSortExtRules::CanLift(const RodModel& rod, int& runLength, const char*& reason) {
    reason = nullptr;
    runLength = 0;
    if (rod.IsCovered()) return Refuse(reason, SourceCoveredMessage);
    const RodItemConfigReference* kind = nullptr;
    int start = -1;
    return ScanSource(rod, kind, runLength, start, reason);
}

bool ColumnSortExtRules::CanMove(Rods rods, int from, int to, RodMovePlan& plan, const char*& reason) {
    reason = nullptr;
    const int count = static_cast<int>(rods.size());
    if (from < 0 || from >= count) return Refuse(reason, SourceOutOfRangeMessage);
    if (to < 0 || to >= count) return Refuse(reason, TargetOutOfRangeMessage);
    // A move onto its own rod would swap the run with the slots above it.
    if (from == to) return Refuse(reason, SameRodMessage);
    const RodModel& source = rods[static_cast<std::size_t>(from)];
    const RodModel& target = rods[static_cast<std::size_t>(to)];
    if (source.IsCovered()) return Refuse(reason, SourceCoveredMessage);
    if (target.IsCovered()) return Refuse(reason, TargetCoveredMessage);

    int freeSlots = 0;
    const RodItemConfigReference* targetTopKind = nullptr;
    bool targetUniform = true;
    // Filled in as the checks go on, so the plan is meaningful only when the result is true.
    plan.TargetStart = -1;
    for (int slot = target.Capacity() - 1; slot >= 0; --slot) {
        const RodItemModel& item = target.Items[static_cast<std::size_t>(slot)];
        if (item.IsEmpty()) {
            ++freeSlots;
            // Overwritten on the way down, so it ends as the lowest free slot, where the moved
            // block begins.
            plan.TargetStart = slot;
            continue;
        }
        if (item.IsHidden) {
            // A hidden piece keeps the rod from being completed by this move, and its kind is not
            // compared.
            targetUniform = false;
            continue;
        }
        if (!targetTopKind)
            targetTopKind = &item.Config;
        else if (!targetTopKind->SameKind(item.Config))
            targetUniform = false;
    }
    if (freeSlots == 0) return Refuse(reason, NoRoomMessage);

    const RodItemConfigReference* runKind = nullptr;
    int runLength = 0;
    int runStart = -1;
    if (!ScanSource(source, runKind, runLength, runStart, reason)) return false;
    plan.SourceRunLength = runLength;
    plan.SourceRunStart = runStart;

    // With no visible piece in the target there is no kind to match, so the run is accepted.
    if (targetTopKind && !targetTopKind->SameKind(*runKind)) return Refuse(reason, DifferentTypesMessage);
    // A run of 3 meeting 2 free slots moves 2 and fills the target; it completes only if the
    // visible pieces there also share one kind.
    plan.MoveAmount = std::min(freeSlots, runLength);
    plan.CompletesTarget = targetUniform && plan.MoveAmount == freeSlots;
    return true;
}

void ColumnSortExtRules::Move(RodModel& source, RodModel& target, const RodMovePlan& plan) {
    // The upper part of the run leaves and the rest stays below: a run starting at slot 1 with 2
    // pieces remaining gives a block from slot 3. Swapping hands the target's empty slots back to
    // the source. The plan must come from a successful CanMove on these same rods, unchanged
    // since.
    const int blockStart = plan.SourceRunStart + plan.AmountRemainingAtSource();
    for (int i = 0; i < plan.MoveAmount; ++i)
        std::swap(source.Items[static_cast<std::size_t>(blockStart + i)], target.Items[static_cast<std::size_t>(plan.TargetStart + i)]);
    if (plan.CompletesTarget) target.IsCompleted = true;
}

int ColumnSortExtRules::HiddenTopSlot(const RodModel& rod) {
    for (int slot = rod.Capacity() - 1; slot >= 0; --slot) {
        const RodItemModel& item = rod.Items[static_cast<std::size_t>(slot)];
        if (item.IsEmpty()) continue;
        // Only the topmost piece counts; hidden pieces under a visible one give -1.
        return item.IsHidden ? slot : -1;
    }
    return -1;
}

bool ColumnSortExtRules::CanOpenCover(Rods rods, int index, const char*& reason) {
    // The index is not range-checked, and reason is written only on refusal.
    const RodModel& rod = rods[static_cast<std::size_t>(index)];
    if (!rod.IsCovered()) return Refuse(reason, NotCoveredMessage);
    const RodItemConfigReference& kind = rod.CoverModel->UnlockItemConfig;
    if (std::ranges::none_of(rods, [&](const RodModel& other) { return IsCompletedWith(other, kind); }))
        return Refuse(reason, NotUnlockedMessage);
    return true;
}

int ColumnSortExtRules::FirstUnfinishedRod(Rods rods) {
    // Empty rods are passed over, so -1 means each rod is either completed or empty; a covered rod
    // still counts as unfinished.
    for (std::size_t index = 0; index < rods.size(); ++index)
        if (!rods[index].IsCompleted && !rods[index].IsEmpty()) return static_cast<int>(index);
    return -1;
}

bool ColumnSortExtRules::Play(std::span<RodModel> rods, int from, int to) {
    RodMovePlan plan;
    const char* reason = nullptr;
    if (!CanMove(rods, from, to, plan, reason)) return false;
    Move(rods[static_cast<std::size_t>(from)], rods[static_cast<std::size_t>(to)], plan);
    RodModel& source = rods[static_cast<std::size_t>(from)];
    // Has to follow Move, since only then is the new top known; if part of the run stayed behind,
    // the top is already visible and nothing changes.
    if (const int hidden = HiddenTopSlot(source); hidden >= 0) source.Items[static_cast<std::size_t>(hidden)].IsHidden = false;
    // Move marks a rod completed only in this case, so other moves cannot meet a cover's condition
    // and skip the search.
    if (plan.CompletesTarget)
        for (int rod = 0; rod < static_cast<int>(rods.size()); ++rod)
            if (rods[static_cast<std::size_t>(rod)].IsCovered() && CanOpenCover(rods, rod, reason))
                rods[static_cast<std::size_t>(rod)].CoverModel.reset();
    return true;
}

}  // namespace parlor::columnsortext
