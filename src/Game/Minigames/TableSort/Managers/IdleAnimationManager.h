#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "Game/Core/ManagerBase.h"
#include "Utilities/Vector2Int.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace parlor::tablesort {

class GameBoardManager;
class TableSortItemViewBase;
class TableSortLevel;

// Gives every tappable muffin its idle animation, each with its own variation, speed and start
// delay so no two bob in step.
class IdleAnimationManager final : public ManagerBase {
public:
    // One muffin's draw: variation 1 or 2, speed 0.90 to 1.10, delay 0 to 59 frames.
    struct Roll {
        int Option = 1;
        float Speed = 1;
        int DelayFrames = 0;
    };
    // From the engine's unseeded generator.
    static Roll RollIdle();

    // Tests fix the draws; the engine's generator otherwise.
    void SetRoll(std::function<Roll()> roll) { _roll = std::move(roll); }

    void ResolveServices() override;
    void Prepare(TableSortLevel& level);
    // Every clickable cell, with the board's view at it.
    void StartIdleAnimation();
    // Nothing when the position already has one.
    void StartIdleAnimation(Vector2Int position, TableSortItemViewBase* view);
    void StopIdleAnimation(Vector2Int position);
    void DeInit() override;

    bool Has(Vector2Int position) const { return _active.contains(position); }
    TableSortItemViewBase* ViewAt(Vector2Int position) const;

private:
    using Entry = std::pair<engine::Ref<TableSortItemViewBase>, std::unique_ptr<engine::CancellationTokenSource>>;
    static engine::Task<void> IdleStart(engine::Ref<TableSortItemViewBase> view, Roll roll, engine::CancellationToken token);

    std::map<Vector2Int, Entry> _active;
    TableSortLevel* _levelModel = nullptr;
    GameBoardManager* _boardManager = nullptr;
    std::function<Roll()> _roll = &RollIdle;
};

}  // namespace parlor::tablesort
