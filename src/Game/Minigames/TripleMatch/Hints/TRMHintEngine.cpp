/*
 * Builds and maintains the pool of triples that idle hints are drawn from. Collects and tray
 * refunds first update the states of the affected sets, then all go through AfterChange, which
 * discards sets that no longer work, removes and refills, and may switch the mode. Sets are dealt
 * from the field, or from tray items plus field items once the tray holds five; an active set of
 * the second sort displaces all field-only sets. The engine reads the model afresh on each call,
 * so the model must be up to date before the engine is notified.
 */
#include "Game/Minigames/TripleMatch/Hints/TRMHintEngine.h"

#include <algorithm>
#include <utility>

#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"

namespace parlor::triplematch {

namespace {
constexpr std::size_t SetSize = 3;
}

// Keeps a pointer to the model, which must outlive the engine, but copies the config. With a
// threshold of 3, index 2 is level 3 and starts in EarlyReduction; index 3 is level 4 and starts
// in Replenishing.
TRMHintEngine::TRMHintEngine(const TRMModelContainer& model, const TRMHintConfig& config, int levelIndex)
    : _model(&model),
      _config(config),
      _mode(levelIndex + 1 > config.EarlyLevelThreshold() ? CycleMode::Replenishing : CycleMode::EarlyReduction) {
    _poolTarget = _mode == CycleMode::Replenishing ? _config.LatePoolSize() : _config.EarlyPoolSize();
    BuildInitialPool();
}

// With three sets and the cursor at 2, the order tried is 2, 0, 1; if set 0 is the first active
// one, it is returned and the cursor moves to 1. An empty pool skips the loop, so there is no
// modulo by zero.
TRMHintEngine::SetPtr TRMHintEngine::GetNextSet() {
    const int size = PoolCount();
    for (int step = 0; step < size; ++step) {
        const int index = (_cursor + step) % size;
        if (!_pool[static_cast<std::size_t>(index)]->IsActive()) continue;
        _cursor = (index + 1) % size;
        return _pool[static_cast<std::size_t>(index)];
    }
    return nullptr;
}

// A non-empty mergedModels means the collect completed a merge, and its first entry gives the kind
// for all of them. The collected item must already be gone from the model's Items, or
// FindBoardItem could hand it back as its own replacement.
void TRMHintEngine::OnItemCollected(const GameItemModel& collected, const std::vector<ItemPtr>& mergedModels) {
    if (!mergedModels.empty()) {
        const TRMGameItemType kind = mergedModels.front()->ItemType;
        for (const SetPtr& set : _pool) {
            if (set->Type != kind || set->CurrentState == TRMHintSet::State::Discarded) continue;
            const bool hit = std::ranges::any_of(mergedModels, [&](const ItemPtr& merged) { return set->Holds(merged.get()); });
            if (hit) set->CurrentState = TRMHintSet::State::Merged;
        }
    } else {
        for (const SetPtr& set : _pool) {
            // Tray-assisted sets are left alone: a member that moves from the field to the tray
            // still counts towards the same triple.
            if (!set->IsActive() || set->SetKind != TRMHintSet::Kind::BoardOnly || !set->Holds(&collected)) continue;
            std::erase_if(set->Members, [&](const ItemPtr& member) { return member.get() == &collected; });
            set->CurrentState = TRMHintSet::State::Partial;
            // Without a replacement the set is left with two members, and the size check in
            // IsSetFeasible discards it in AfterChange.
            if (ItemPtr replacement = FindBoardItem(set->Type)) set->Members.push_back(std::move(replacement));
        }
    }
    AfterChange();
}

// Tray-assisted sets count on items lying in the tray, so they lose their basis when the tray is
// emptied; field-only sets stay.
void TRMHintEngine::OnTrayRefunded() {
    for (const SetPtr& set : _pool)
        if (set->SetKind == TRMHintSet::Kind::TrayAssisted && set->CurrentState != TRMHintSet::State::Merged)
            set->CurrentState = TRMHintSet::State::Discarded;
    AfterChange();
}

// The order matters: pruning acts on the states set by the feasibility check, and the mode can
// flip only once finished sets have really left the pool.
void TRMHintEngine::AfterChange() {
    CheckFeasibilityAndDiscard();
    PruneAndRefill();
    MaybeFlipMode();
}

void TRMHintEngine::BuildInitialPool() {
    _pool.clear();
    _cursor = 0;
    Used used;
    AddTrayAssistedSets(used);
    if (!IsInTrayOnlyMode()) FillToTarget(used);
}

// The first pass deals only kinds without an objective, the second any kind. With a target of 4
// and only three such junk sets available, the second pass adds the fourth.
void TRMHintEngine::FillToTarget(Used& used) {
    FillPool(_poolTarget, true, used);
    FillPool(_poolTarget, false, used);
}

// At a tray total of exactly 5, one tray item of a kind is enough, but objective kinds are
// skipped. From 6 on, objective kinds are allowed and two tray items are needed.
void TRMHintEngine::AddTrayAssistedSets(Used& used) {
    const int total = TrayTotal();
    if (total < TrayMinTotalForJunkHints) return;
    const std::size_t needed = total == TrayMinTotalForJunkHints ? 1 : 2;
    for (const auto& [kind, trayItems] : _model->ItemsInTray) {
        if (trayItems.size() < needed) continue;
        if (total == TrayMinTotalForJunkHints && IsGoalKind(kind)) continue;
        if (HasActiveTrayAssistedSet(kind)) continue;
        // Capped at two so that at least one member comes from the field: one tray item asks for
        // two field items, two or more ask for one.
        const std::size_t fromTray = std::min<std::size_t>(trayItems.size(), 2);
        std::vector<ItemPtr> fromField = SelectMembersOfType(kind, SetSize - fromTray, used);
        if (fromField.empty()) continue;
        std::vector<ItemPtr> members(trayItems.begin(), trayItems.begin() + static_cast<std::ptrdiff_t>(fromTray));
        for (const ItemPtr& item : fromField) {
            used.insert(item.get());
            members.push_back(item);
        }
        auto set = std::make_shared<TRMHintSet>(kind, std::move(members));
        set->SetKind = TRMHintSet::Kind::TrayAssisted;
        _pool.push_back(std::move(set));
    }
}

// Deals at most one set per kind in each round, in the order kinds first appear on the field. With
// six items of A, three of B and a target of 3, the sets are A, B, A.
void TRMHintEngine::FillPool(int target, bool junkOnly, Used& used) {
    std::vector<std::pair<TRMGameItemType, std::size_t>> counts;
    for (const ItemPtr& item : _model->Items) {
        auto it = std::ranges::find(counts, item->ItemType, &std::pair<TRMGameItemType, std::size_t>::first);
        if (it == counts.end()) counts.emplace_back(item->ItemType, 1);
        else ++it->second;
    }
    while (PoolCount() < target) {
        bool added = false;
        for (const auto& [kind, count] : counts) {
            if (PoolCount() >= target) break;
            if (count < SetSize || (junkOnly && IsGoalKind(kind))) continue;
            std::vector<ItemPtr> members = SelectMembersOfType(kind, SetSize, used);
            if (members.empty()) continue;
            for (const ItemPtr& item : members) used.insert(item.get());
            _pool.push_back(std::make_shared<TRMHintSet>(kind, std::move(members)));
            added = true;
        }
        // A round that adds nothing means the free items have run out; without this exit the loop
        // would never end below the target.
        if (!added) break;
    }
}

// Only marks sets. Because the pool shares its pointers, a caller still holding a set from
// GetNextSet sees the new state too.
void TRMHintEngine::CheckFeasibilityAndDiscard() {
    for (const SetPtr& set : _pool) {
        if (set->CurrentState == TRMHintSet::State::Merged || set->CurrentState == TRMHintSet::State::Discarded) continue;
        if (!IsSetFeasible(*set)) set->CurrentState = TRMHintSet::State::Discarded;
    }
}

// Runs backwards so that an erase doesn't shift indexes still to be visited. Removing a set before
// the cursor moves the cursor down with its set: cursor 2 becomes 1 when index 0 goes.
void TRMHintEngine::Prune() {
    for (int index = PoolCount() - 1; index >= 0; --index) {
        const TRMHintSet::State state = _pool[static_cast<std::size_t>(index)]->CurrentState;
        if (state != TRMHintSet::State::Merged && state != TRMHintSet::State::Discarded) continue;
        _pool.erase(_pool.begin() + index);
        if (index < _cursor) --_cursor;
    }
    // Wraps a cursor left just past the end: with three sets and the cursor at 2, erasing index 2
    // leaves two sets and the cursor at 0.
    _cursor = _pool.empty() ? 0 : _cursor % PoolCount();
}

// Pruning comes first so that items of finished sets are free to be dealt again, while members of
// the remaining sets count as used.
void TRMHintEngine::PruneAndRefill() {
    Prune();
    Used used;
    for (const SetPtr& set : _pool)
        for (const ItemPtr& member : set->Members) used.insert(member.get());
    AddTrayAssistedSets(used);
    if (IsInTrayOnlyMode()) {
        for (const SetPtr& set : _pool)
            if (set->IsActive() && set->SetKind == TRMHintSet::Kind::BoardOnly) set->CurrentState = TRMHintSet::State::Discarded;
        Prune();
        return;
    }
    // Early levels get no new field-only sets here, though tray-assisted ones were still added
    // above.
    if (_mode == CycleMode::EarlyReduction) return;
    if (PoolCount() < _poolTarget) FillToTarget(used);
}

// Waits for both an empty pool and an empty tray. The switch is one-way, as no code sets
// EarlyReduction again.
void TRMHintEngine::MaybeFlipMode() {
    if (!_pool.empty() || _mode != CycleMode::EarlyReduction || !_model->ItemsInTray.IsEmpty()) return;
    _mode = CycleMode::Replenishing;
    _poolTarget = _config.LatePoolSize();
    BuildInitialPool();
}

bool TRMHintEngine::IsInTrayOnlyMode() const {
    if (TrayTotal() < TrayMinTotalForJunkHints) return false;
    return std::ranges::any_of(_pool, [](const SetPtr& set) {
        return set->IsActive() && set->SetKind == TRMHintSet::Kind::TrayAssisted;
    });
}

// Repeats the tray thresholds of AddTrayAssistedSets; keep both in step, or sets would be added
// and then discarded at the next change.
bool TRMHintEngine::IsSetFeasible(const TRMHintSet& set) const {
    if (set.Members.size() != SetSize) return false;
    if (set.SetKind == TRMHintSet::Kind::BoardOnly) return true;
    const int total = TrayTotal();
    if (total < TrayMinTotalForJunkHints) return false;
    if (total == TrayMinTotalForJunkHints && IsGoalKind(set.Type)) return false;
    const std::size_t needed = total == TrayMinTotalForJunkHints ? 1 : 2;
    const auto* trayItems = _model->ItemsInTray.Find(set.Type);
    return trayItems && trayItems->size() >= needed;
}

bool TRMHintEngine::IsGoalKind(TRMGameItemType kind) const { return _model->FirstObjectiveOf(kind) != nullptr; }

bool TRMHintEngine::HasActiveTrayAssistedSet(TRMGameItemType kind) const {
    return std::ranges::any_of(_pool, [kind](const SetPtr& set) {
        return set->IsActive() && set->SetKind == TRMHintSet::Kind::TrayAssisted && set->Type == kind;
    });
}

bool TRMHintEngine::IsHeldByActiveSet(const GameItemModel* item) const {
    return std::ranges::any_of(_pool, [item](const SetPtr& set) { return set->IsActive() && set->Holds(item); });
}

int TRMHintEngine::TrayTotal() const { return _model->ElementsCountInTray(); }

// All or nothing: if fewer than count free items of the kind exist, the result is empty, so
// callers never get a partial group.
std::vector<TRMHintEngine::ItemPtr> TRMHintEngine::SelectMembersOfType(TRMGameItemType kind, std::size_t count,
                                                                       const Used& exclude) const {
    std::vector<ItemPtr> taken;
    for (const ItemPtr& item : _model->Items) {
        if (taken.size() == count) break;
        if (item->ItemType == kind && !exclude.contains(item.get())) taken.push_back(item);
    }
    if (taken.size() < count) taken.clear();
    return taken;
}

TRMHintEngine::ItemPtr TRMHintEngine::FindBoardItem(TRMGameItemType kind) const {
    for (const ItemPtr& item : _model->Items)
        if (item->ItemType == kind && !IsHeldByActiveSet(item.get())) return item;
    return nullptr;
}

}  // namespace parlor::triplematch
