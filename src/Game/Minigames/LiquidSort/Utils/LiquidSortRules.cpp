/*
 * Decides which pours are allowed, carries them out and takes them back, and finds what a
 * completed bottle unlocks. CanPour joins the source check of CanPourFrom and the target scan of
 * ScanTarget into a PourPlan; Pour and UndoPour follow that plan without checking it again, so it
 * must fit the bottles' current state. Slot 0 is the bottom of a bottle. No state is kept between
 * calls: the methods work on the bottles passed in.
 */
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"

#include <algorithm>
#include <utility>

namespace parlor::liquidsort {

namespace {

bool Refuse(PourPlan& plan, const char* reason) {
    plan.Reason = reason;
    return false;
}

BottleItemModel& Slot(BottleModel& bottle, int index) { return bottle.Items[static_cast<std::size_t>(index)]; }

}  // namespace

bool LiquidSortRules::CanPourFrom(const BottleModel& source, BottleTopRun& run, const char*& reason) {
    run = BottleTopRun{};
    reason = nullptr;
    if (source.IsCompleted) reason = SourceFilledMessage;
    else if (source.IsCovered()) reason = SourceCoveredMessage;
    else if (source.IsFrozen) reason = SourceFrozenMessage;
    else if (source.IsEmpty()) reason = SourceEmptyMessage;
    if (reason) return false;
    source.TryGetTopItem(run);  // false only for a hidden top, which may still be poured
    return true;
}

TargetOffer LiquidSortRules::ScanTarget(const BottleModel& target) {
    TargetOffer offer;
    // No slots are counted, so CanPour turns a veiled or frozen target down with NoRoomMessage.
    if (target.IsCovered() || target.IsFrozen) return offer;
    // Runs from the top down, so the last empty slot seen is the lowest. Red, Red, empty, empty
    // from the bottom gives FreeSlots 2, StartIndex 2 and TopItem in slot 1, still uniform.
    for (int slot = target.Capacity() - 1; slot >= 0; --slot) {
        const BottleItemModel& item = target.Items[static_cast<std::size_t>(slot)];
        if (item.IsEmpty()) {
            ++offer.FreeSlots;
            offer.StartIndex = slot;
        } else if (item.IsHidden) {
            offer.IsUniform = false;
        } else if (!offer.TopItem) {
            offer.TopItem = &item;
        } else if (!offer.TopItem->SameColor(item)) {
            offer.IsUniform = false;
        }
    }
    return offer;
}

bool LiquidSortRules::CanPour(const BottleModel& source, const BottleModel& target, PourPlan& plan) {
    plan = PourPlan{};
    if (&source == &target) return Refuse(plan, SameBottleMessage);
    const TargetOffer offer = ScanTarget(target);
    plan.TargetStartIndex = offer.StartIndex;
    if (offer.FreeSlots == 0) return Refuse(plan, NoRoomMessage);
    BottleTopRun run;
    const char* sourceReason = nullptr;
    if (!CanPourFrom(source, run, sourceReason)) return Refuse(plan, sourceReason);
    if (offer.TopItem) {
        // A hidden top has a run of 0 and is refused without a message. This test has to come
        // before `run.Item` is used.
        if (run.Count == 0) return Refuse(plan, nullptr);
        if (!offer.TopItem->SameColor(*run.Item)) return Refuse(plan, DifferentTypesMessage);
    }
    plan.SourceStartIndex = run.Index;
    plan.SourceRunLength = run.Count;
    // A run of 3 into 2 free slots moves 2 and leaves 1. A hidden top over an empty bottle moves 0
    // and is still allowed.
    plan.MoveAmount = std::min(offer.FreeSlots, run.Count);
    plan.CompletesTarget = offer.IsUniform && plan.MoveAmount == offer.FreeSlots;
    return true;
}

// Swapping puts the empty slots back into the source. The source is emptied downwards and the
// target filled upwards: 2 units from slot 3 to slot 1 swap 3 with 1, then 2 with 2.
void LiquidSortRules::Pour(BottleModel& source, BottleModel& target, const PourPlan& plan) {
    for (int i = 0; i < plan.MoveAmount; ++i)
        std::swap(Slot(source, plan.SourceStartIndex - i), Slot(target, plan.TargetStartIndex + i));
    if (plan.CompletesTarget) target.IsCompleted = true;
}

// Swaps the same pairs in reverse order: for that pour, 2 with 2, then 3 with 1. It needs the
// units placed as Pour left them, and does not restore hidden flags changed since.
void LiquidSortRules::UndoPour(BottleModel& source, BottleModel& target, const PourPlan& plan) {
    const int n = plan.MoveAmount;
    for (int i = 0; i < n; ++i)
        std::swap(Slot(source, plan.SourceStartIndex - n + 1 + i), Slot(target, plan.TargetStartIndex + n - 1 - i));
    if (plan.CompletesTarget) target.IsCompleted = false;
}

bool LiquidSortRules::TryGetHiddenTop(const BottleModel& bottle, int& topIndex, int& count) {
    topIndex = -1;
    count = 0;
    int slot = bottle.Capacity() - 1;
    while (slot >= 0 && bottle.Items[static_cast<std::size_t>(slot)].IsEmpty()) --slot;
    if (slot < 0 || !bottle.Items[static_cast<std::size_t>(slot)].IsHidden) return false;
    const BottleItemModel& top = bottle.Items[static_cast<std::size_t>(slot)];
    topIndex = slot;
    count = 1;
    // Only hidden units of the top's colour extend the run: Red, Blue, Blue, all hidden, then
    // empty gives topIndex 2 and count 2.
    for (int below = slot - 1; below >= 0; --below) {
        const BottleItemModel& item = bottle.Items[static_cast<std::size_t>(below)];
        if (!item.IsHidden || !item.SameColor(top)) break;
        ++count;
    }
    return true;
}

void LiquidSortRules::Reveal(BottleModel& bottle, int topIndex, int count) {
    for (int slot = topIndex; slot > topIndex - count && slot >= 0; --slot) Slot(bottle, slot).IsHidden = false;
}

// An empty result with a null reason means that no other bottle's veil has this colour.
// `completedIndex` must be in range, as it is not checked.
std::vector<int> LiquidSortRules::VeilsLiftedBy(Bottles bottles, int completedIndex, const char*& reason) {
    reason = nullptr;
    std::vector<int> lifted;
    const BottleModel& completed = *bottles[static_cast<std::size_t>(completedIndex)];
    BottleTopRun run;
    if (!completed.IsCompleted) {
        reason = NotCompletedMessage;
    } else if (!completed.TryGetTopItem(run)) {
        reason = NoColorMessage;
    } else {
        for (std::size_t i = 0; i < bottles.size(); ++i) {
            const BottleModel& other = *bottles[i];
            if (static_cast<int>(i) != completedIndex && other.IsCovered() && other.CoverModel->UnlockItemConfig.SameColor(run.Item->Config))
                lifted.push_back(static_cast<int>(i));
        }
    }
    return lifted;
}

void LiquidSortRules::GetAdjacentBottleIndices(const std::optional<std::vector<int>>& platformSizes, int bottleIndex, int& left,
                                               int& right) {
    left = right = -1;
    if (!platformSizes) return;
    int first = 0;
    for (const int size : *platformSizes) {
        const int end = first + size;
        // With rows of 3 and 4, bottle 3 opens the second row: first is 3 and end 7, so left stays
        // -1 and right is 4. Bottles in different rows are never neighbours.
        if (bottleIndex >= first && bottleIndex < end) {
            if (bottleIndex > first) left = bottleIndex - 1;
            if (bottleIndex < end - 1) right = bottleIndex + 1;
            return;
        }
        first = end;
    }
}

std::vector<int> LiquidSortRules::FrozenNeighboursOf(Bottles bottles, const std::optional<std::vector<int>>& platformSizes,
                                                     int completedIndex, const char*& reason) {
    reason = nullptr;
    std::vector<int> thawed;
    if (!bottles[static_cast<std::size_t>(completedIndex)]->IsCompleted) {
        reason = NotCompletedMessage;
        return thawed;
    }
    int left = -1, right = -1;
    GetAdjacentBottleIndices(platformSizes, completedIndex, left, right);
    // The row sizes may cover more bottles than the list holds, hence the upper bound.
    for (const int neighbour : {left, right})
        if (neighbour >= 0 && neighbour < static_cast<int>(bottles.size()) && bottles[static_cast<std::size_t>(neighbour)]->IsFrozen)
            thawed.push_back(neighbour);
    return thawed;
}

int LiquidSortRules::FirstUnfinishedBottle(Bottles bottles) {
    // Veiled and frozen bottles that hold units count as unfinished too; -1 means that every
    // bottle is completed or empty.
    for (std::size_t i = 0; i < bottles.size(); ++i)
        if (!bottles[i]->IsCompleted && !bottles[i]->IsEmpty()) return static_cast<int>(i);
    return -1;
}

bool LiquidSortRules::HasEmptyBottle(Bottles bottles) {
    return std::ranges::any_of(bottles, [](const std::shared_ptr<BottleModel>& bottle) {
        return bottle->IsEmpty() && !bottle->IsCovered() && !bottle->IsFrozen;
    });
}

bool LiquidSortRules::HasNoMoves(Bottles bottles) {
    PourPlan plan;
    // Only a pour that moves the whole run counts, so 3 units facing 2 free slots are no move. A
    // board of completed and empty bottles also gives true, so the result alone does not tell a
    // stuck level from a solved one.
    for (std::size_t s = 0; s < bottles.size(); ++s)
        for (std::size_t t = 0; t < bottles.size(); ++t)
            if (s != t && CanPour(*bottles[s], *bottles[t], plan) && plan.MoveAmount == plan.SourceRunLength) return false;
    return true;
}

}  // namespace parlor::liquidsort
