/*
 * Wraps the hooks of a game state with the bookkeeping that times a stay: a finished entry stamps
 * the clock, and the exit reports the time since that stamp.
 */
#include "Game/Modules/Main/GameStateBase.h"

#include <chrono>

#include "Services/GameStateService/GameStateReporting.h"
#include "engine/core/Engine.h"
#include "engine/core/SystemClock.h"

namespace parlor {

engine::Task<void> GameStateBase::Enter() {
    // Cleared first, so that an OnEnter that throws leaves no stamp from an earlier visit.
    _timestamp.reset();
    co_await OnEnter();
    _timestamp = UtcNowMilliseconds();
}

engine::Task<void> GameStateBase::Preload() { co_await OnPreload(); }

engine::Task<void> GameStateBase::Unload() { co_return; }

engine::Task<void> GameStateBase::Exit() {
    // A state whose entry never completed was not really there: it reports no time spent.
    std::int64_t duration = _timestamp ? UtcNowMilliseconds() - *_timestamp : 0;
    // Reported before OnExit runs, so the hook's own work is not counted: a stamp of 5000 read at
    // 8000 gives 3000.
    GameStateReporting::ReportExited(StateType(), duration);
    co_await OnExit();
}

engine::Task<void> GameStateBase::OnPreload() { co_return; }
engine::Task<void> GameStateBase::OnEnter() { co_return; }
engine::Task<void> GameStateBase::OnExit() { co_return; }

std::int64_t GameStateBase::UtcNowMilliseconds() {
    auto now = engine::Engine::Current().Clock().UtcNow();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}


}  // namespace parlor
