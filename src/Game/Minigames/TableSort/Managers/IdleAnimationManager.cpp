/*
 * Starts and stops the idle sway of clickable items, with one map entry per board position holding
 * the view and a cancellation source. An entry is added before its delayed start is launched and
 * stays after the sway has begun, until it is stopped or the manager is reset. Prepare must supply
 * the level before the board-wide start can do anything.
 */
#include "Game/Minigames/TableSort/Managers/IdleAnimationManager.h"

#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TableSort/Managers/GameBoardManager.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Random.h"

namespace parlor::tablesort {

// The upper bound of Range is exclusive. Speed is drawn in whole hundredths: a draw of 5 gives (5
// + 90) / 100 = 0.95.
IdleAnimationManager::Roll IdleAnimationManager::RollIdle() {
    Roll roll;
    roll.Option = engine::Random::Range(1, 3);
    roll.Speed = static_cast<float>(engine::Random::Range(0, 21) + 90) / 100.0f;
    roll.DelayFrames = engine::Random::Range(0, 60);
    return roll;
}

void IdleAnimationManager::ResolveServices() { _boardManager = &Context->GetService<GameBoardManager>(); }

void IdleAnimationManager::Prepare(TableSortLevel& level) {
    // Cancels starts still pending from the previous level, whose positions would otherwise block
    // the same positions in this one.
    DeInit();
    _levelModel = &level;
}

void IdleAnimationManager::StartIdleAnimation() {
    if (!_levelModel) return;
    // Positions are gathered first, so the walk over the level's items is finished before any view
    // is touched.
    std::vector<Vector2Int> clickable;
    for (const auto& [position, cell] : _levelModel->Items())
        if (cell->IsClickable()) clickable.push_back(position);
    for (const Vector2Int position : clickable) StartIdleAnimation(position, _boardManager ? _boardManager->GetCellView(position) : nullptr);
}

void IdleAnimationManager::StartIdleAnimation(Vector2Int position, TableSortItemViewBase* view) {
    if (!view || _active.contains(position)) return;
    auto source = std::make_unique<engine::CancellationTokenSource>();
    // The token is taken before the source is moved into the map; the source is null here
    // afterwards.
    const engine::CancellationToken token = source->Token();
    _active.emplace(position, Entry{engine::Ref<TableSortItemViewBase>(view), std::move(source)});
    IdleStart(view, _roll ? _roll() : RollIdle(), token).Forget();
}

// Static, with parameters taken by value: the task outlives the call that launched it and touches
// no manager state.
engine::Task<void> IdleAnimationManager::IdleStart(engine::Ref<TableSortItemViewBase> view, Roll roll, engine::CancellationToken token) {
    if (roll.DelayFrames >= 1) {
        try {
            // Frames are counted at 60 per second, so a draw of 30 waits half a second.
            co_await engine::Delay(roll.DelayFrames / 60.0, false, token);
        } catch (const engine::OperationCanceledException&) {
            co_return;
        }
    }
    // Also covers a cancellation that arrives without the delay throwing, such as when there was
    // no delay at all.
    if (token.IsCancellationRequested()) co_return;
    if (TableSortItemViewBase* v = view.Get()) v->StartIdleVariation(roll.Option, roll.Speed);
}

// Handles both stages: a sway already running is stopped on the view, and one still waiting is
// cancelled so that it never begins.
void IdleAnimationManager::StopIdleAnimation(Vector2Int position) {
    const auto it = _active.find(position);
    if (it == _active.end()) return;
    if (TableSortItemViewBase* view = it->second.first.Get()) view->StopIdleVariation();
    // An exception from Cancel is swallowed so that the entry is still erased and the position can
    // be started again.
    try {
        it->second.second->Cancel();
    } catch (...) {
    }
    _active.erase(it);
}

TableSortItemViewBase* IdleAnimationManager::ViewAt(Vector2Int position) const {
    const auto it = _active.find(position);
    return it == _active.end() ? nullptr : it->second.first.Get();
}

// Cancels the pending starts and forgets the entries. Unlike StopIdleAnimation, it does not ask
// the views to stop.
void IdleAnimationManager::DeInit() {
    ManagerBase::DeInit();
    for (auto& [position, entry] : _active) {
        try {
            entry.second->Cancel();
        } catch (...) {
        }
    }
    _active.clear();
}

}  // namespace parlor::tablesort
