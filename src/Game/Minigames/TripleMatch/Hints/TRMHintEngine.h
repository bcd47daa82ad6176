#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "Game/Minigames/TripleMatch/Configs/TRMHintConfig.h"
#include "Game/Minigames/TripleMatch/Hints/TRMHintSet.h"

namespace parlor::triplematch {

class TRMModelContainer;

// Which triples the idle hint shows. Keeps a pool of hint sets handed out round-robin, follows
// collects, merges and the tray's refund to keep each set valid, adds sets that finish kinds
// already waiting in a nearly full tray, and on the first levels lets the pool run dry once.
// Reads the level's container, never changes it.
class TRMHintEngine {
public:
    enum class CycleMode : std::int32_t {
        EarlyReduction = 0,  // built once, shrinks as sets are used up
        Replenishing = 1,    // refilled to its target after every change
    };
    using SetPtr = std::shared_ptr<TRMHintSet>;
    using ItemPtr = std::shared_ptr<GameItemModel>;

    static constexpr int TrayMinTotalForJunkHints = 5;
    static constexpr int TrayMinTotalForGoalHints = 6;

    // `levelIndex` is zero-based; levels up to the config's threshold (one-based) start early.
    TRMHintEngine(const TRMModelContainer& model, const TRMHintConfig& config, int levelIndex);

    // The next active set from the cursor, once around the pool; null when none is active.
    SetPtr GetNextSet();
    void OnItemCollected(const GameItemModel& collected, const std::vector<ItemPtr>& mergedModels);
    // After the reset-tray booster put the tray back on the field.
    void OnTrayRefunded();

    int PoolCount() const { return static_cast<int>(_pool.size()); }
    int PoolTarget() const { return _poolTarget; }
    CycleMode Mode() const { return _mode; }
    std::span<const SetPtr> Pool() const { return _pool; }
    int Cursor() const { return _cursor; }

private:
    using Used = std::unordered_set<const GameItemModel*>;

    void BuildInitialPool();
    void AddTrayAssistedSets(Used& used);
    void FillPool(int target, bool junkOnly, Used& used);
    void FillToTarget(Used& used);
    void CheckFeasibilityAndDiscard();
    void PruneAndRefill();
    void Prune();
    void MaybeFlipMode();
    void AfterChange();

    bool IsInTrayOnlyMode() const;
    bool IsSetFeasible(const TRMHintSet& set) const;
    bool IsGoalKind(TRMGameItemType kind) const;
    bool HasActiveTrayAssistedSet(TRMGameItemType kind) const;
    bool IsHeldByActiveSet(const GameItemModel* item) const;
    int TrayTotal() const;
    std::vector<ItemPtr> SelectMembersOfType(TRMGameItemType kind, std::size_t count, const Used& exclude) const;
    ItemPtr FindBoardItem(TRMGameItemType kind) const;

    const TRMModelContainer* _model;
    TRMHintConfig _config;
    std::vector<SetPtr> _pool;
    CycleMode _mode;
    int _cursor = 0;
    int _poolTarget = 0;
};

}  // namespace parlor::triplematch
