/*
 * Finds a new unit order for a bottle that looks different and still leaves the board a pour, then
 * applies it. The check runs this search for every eligible bottle, which gives both the set to
 * offer and the order for the chosen one. Execution uses the order kept in the status instead of
 * searching again, because the search is random and a second run could give another result.
 */
#include "Game/Minigames/LiquidSort/Commands/LQSShuffleBoosterCommand.h"

#include <algorithm>

#include "Game/Minigames/LiquidSort/Commands/LQSUndoCommand.h"
#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Extensions/BottleModelExtensions.h"
#include "engine/core/Random.h"

namespace parlor::liquidsort {

namespace {

// How often the bottle's own shuffle is tried before the other orders are looked through.
constexpr int OwnShuffleTries = 4;

bool IsBasicCandidate(const BottleModel& bottle) {
    return !bottle.IsEmpty() && !bottle.IsCompleted && !bottle.IsCovered() && !bottle.IsFrozen && !bottle.IsSingleColorLeft();
}

// Whether the board still has a pour once the bottle holds `items` (its reveals made).
bool LeavesAPour(LiquidSortRules::Bottles bottles, int bottleIndex, const std::vector<BottleItemModel>& items) {
    const BottleModel& chosen = *bottles[static_cast<std::size_t>(bottleIndex)];
    // The trial is a copy and only its entry in the board list is replaced, so the real bottle
    // stays untouched. The other entries share the live bottles and are only read here.
    auto trial = std::make_shared<BottleModel>(chosen);
    trial->Items = items;
    // Reveals are applied first because execution makes them too; the board must be judged in the
    // state the player will get.
    for (const int slot : LQSShuffleBoosterCommand::RevealedBy(chosen.Items, items)) trial->Items[static_cast<std::size_t>(slot)].IsHidden = false;
    std::vector<std::shared_ptr<BottleModel>> board(bottles.begin(), bottles.end());
    board[static_cast<std::size_t>(bottleIndex)] = std::move(trial);
    return !LiquidSortRules::IsLost(board);
}

}  // namespace

std::optional<std::vector<BottleItemModel>> LQSShuffleBoosterCommand::ChooseShuffle(LiquidSortRules::Bottles bottles, int bottleIndex) {
    const BottleModel& bottle = *bottles[static_cast<std::size_t>(bottleIndex)];
    for (int attempt = 0; attempt < OwnShuffleTries; ++attempt) {
        std::vector<BottleItemModel> items = BottleModelExtensions::ShuffleBottle(bottle);
        const auto groupsBefore = BottleModelExtensions::CutIntoGroups(bottle);
        BottleModel shuffled(items);
        // A random shuffle can swap things the player cannot see, so the visible signatures are
        // compared, not the slots.
        if (BottleModelExtensions::VisibleSignaturesEqual(BottleModelExtensions::GetVisibleSignature(groupsBefore),
                                                          BottleModelExtensions::GetVisibleSignature(BottleModelExtensions::CutIntoGroups(shuffled))))
            continue;
        if (LeavesAPour(bottles, bottleIndex, items)) return items;
    }
    // Random tries can miss a rare helpful order, so the remaining step goes through the visibly
    // different ones and picks among all that work. An empty list means the bottle cannot be
    // helped.
    std::vector<std::vector<BottleItemModel>> helpful;
    for (auto& order : BottleModelExtensions::VisiblyDifferentOrders(bottle))
        if (LeavesAPour(bottles, bottleIndex, order)) helpful.push_back(std::move(order));
    if (helpful.empty()) return std::nullopt;
    return helpful[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(helpful.size())))];
}

std::vector<int> LQSShuffleBoosterCommand::RevealedBy(const std::vector<BottleItemModel>& before, const std::vector<BottleItemModel>& after) {
    std::vector<int> revealed;
    // If slot 0 is hidden and slot 1 visible, and the two units swap, the hidden unit now sits in
    // slot 1 and the result is 1. The overlap of both lists bounds the loop.
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (after[i].IsHidden && !before[i].IsHidden && !before[i].IsEmpty()) revealed.push_back(static_cast<int>(i));
    return revealed;
}

bool LQSShuffleBoosterCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_container) {
        status.ReasonMessage = MoveBottleItemCommand::NoLevelMessage;
        return false;
    }
    if (!_container->CanPlay()) {
        status.ReasonMessage = LQSUndoCommand::NotPlayableMessage(*_container);
        return false;
    }
    const auto& bottles = _container->Bottles;
    int chosen = -1;
    const BottleModel* wanted = params.AdditionalData ? params.AdditionalData->Data().get() : nullptr;
    // The loop does not stop at the chosen bottle, since the status lists all the bottles on
    // offer.
    for (std::size_t i = 0; i < bottles.size(); ++i) {
        if (!IsBasicCandidate(*bottles[i])) continue;
        // The choice is matched by object identity, so a copy with equal contents would not count.
        const bool isWanted = bottles[i].get() == wanted;
        // A bottle is offered only when some order helps; the chosen one keeps that order.
        std::optional<std::vector<BottleItemModel>> order = ChooseShuffle(bottles, static_cast<int>(i));
        if (!order) continue;
        status.GameItemModels.insert(bottles[i]);
        if (isWanted) {
            chosen = static_cast<int>(i);
            status.ShuffledItems = std::move(*order);
        }
    }
    // Without a choice the command is refused, but the flag tells the caller that choosing a
    // bottle would make it possible.
    if (!params.AdditionalData) {
        status.RequiresBoosterParameters = !status.GameItemModels.empty();
        return false;
    }
    // Still -1 when the choice is not on the board, is not eligible or has no helpful order.
    if (chosen < 0) return false;
    status.OriginalItems = bottles[static_cast<std::size_t>(chosen)]->Items;
    const std::vector<int> revealed = RevealedBy(status.OriginalItems, status.ShuffledItems);
    if (!revealed.empty()) status.RevealedIndexes = revealed;
    return true;
}

void LQSShuffleBoosterCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    for (const auto& bottle : _container->Bottles) {
        if (bottle.get() != params.AdditionalData->Data().get()) continue;
        bottle->Items = status.ShuffledItems;
        if (status.RevealedIndexes)
            for (const int slot : *status.RevealedIndexes) bottle->Items[static_cast<std::size_t>(slot)].IsHidden = false;
    }
    // Recorded moves refer to slot positions from before the reorder, so undoing them now would
    // move the wrong units.
    _container->Moves.clear();
}

}  // namespace parlor::liquidsort
