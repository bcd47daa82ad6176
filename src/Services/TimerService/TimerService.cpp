/*
 * Runs named countdowns by comparing the date service's clock with each timer's start, so the
 * frame's dt plays no part. The table _timers owns the timer state, and each change to a duration
 * or paused flag is copied into the caller's handle. UpdateService walks a snapshot of ids, and
 * UpdateTimer fires the tick or the completion. Callbacks may start, stop or replace timers, so
 * they are copied or moved out of the table before they run, and what they throw is logged rather
 * than passed on.
 */
#include "Services/TimerService/TimerService.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Services/DateService/IDateService.h"
#include "Utilities/ExceptionText.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

namespace {
using TimeSpan = ITimerService::TimeSpan;

TimeSpan SaturatingAdd(TimeSpan a, TimeSpan b) {
    std::int64_t sum = 0;
    // Overflow on addition needs both values to have the same sign, so the sign of b tells which
    // end was passed.
    if (__builtin_add_overflow(a.count(), b.count(), &sum)) return b.count() > 0 ? TimeSpan::max() : TimeSpan::min();
    return TimeSpan(sum);
}

TimeSpan SaturatingSubtract(TimeSpan a, TimeSpan b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.count(), b.count(), &difference)) return b.count() < 0 ? TimeSpan::max() : TimeSpan::min();
    return TimeSpan(difference);
}
}  // namespace

void TimerService::Init(ContextBase& context) {
    if (_initialized) return;
    _dateService = &context.GetService<IDateService>();
    _initialized = true;
}

void TimerService::InitForTests(IDateService* dateService) {
    if (!dateService) throw std::invalid_argument("Value cannot be null. (Parameter 'dateService')");
    if (_initialized) return;
    _dateService = dateService;
    _initialized = true;
}

TimerData::DateTime TimerService::Now() const {
    if (!_dateService) throw std::logic_error("TimerService: not initialised");
    return _dateService->UtcNow();
}

std::shared_ptr<TimerHandle> TimerService::StartTimer(const std::string& timerId, TimeSpan duration,
                                                      std::function<void()> onComplete, std::function<void(TimeSpan)> onTick,
                                                      std::optional<TimeSpan> tickInterval, bool startPaused) {
    if (timerId.empty()) throw std::invalid_argument("Value cannot be null. (Parameter 'timerId')");
    if (duration <= TimeSpan::zero()) throw std::invalid_argument(DurationError);
    if (_timers.contains(timerId)) throw std::logic_error("Timer with ID '" + timerId + "' already exists");
    const TimeSpan interval = tickInterval.value_or(std::chrono::seconds(1));

    TimerData data(timerId, duration, Now(), startPaused, interval);
    auto handle = std::make_shared<TimerHandle>(this, timerId, duration, interval, startPaused);
    _timers.emplace(timerId, TimerState(std::move(data), handle, std::move(onComplete), std::move(onTick)));
    TimerStarted.Emit();
    return handle;
}

void TimerService::StopTimer(const std::string& timerId) {
    if (_timers.erase(timerId) == 0) return;
    TimerStopped.Emit();
}

void TimerService::PauseTimer(const std::string& timerId) {
    auto found = _timers.find(timerId);
    if (found == _timers.end() || found->second.Data.IsPaused()) return;
    TimerState& state = found->second;
    // Read before Pause, since a paused timer's remaining time is simply its stored duration. A 60
    // s timer paused after 20 s stores 40 s; a permanent one stores Permanent again and so stays
    // permanent.
    const TimeSpan remaining = RemainingOf(state);
    state.Data.Pause(Now(), remaining);
    state.Handle->_duration = remaining;
    state.Handle->_isPaused = true;
}

void TimerService::ResumeTimer(const std::string& timerId) {
    auto found = _timers.find(timerId);
    if (found == _timers.end() || !found->second.Data.IsPaused()) return;
    TimerState& state = found->second;
    // Elapsed time restarts from zero here, so the fired-tick count must restart too; a count left
    // at 20 would silence ticks until the new elapsed time caught up.
    state.Data.Resume(Now());
    state.Handle->_isPaused = false;
    state.FiredTickCount = 0;  // a tick at the next update
}

std::shared_ptr<TimerHandle> TimerService::GetTimerHandle(const std::string& timerId) const {
    auto found = _timers.find(timerId);
    return found == _timers.end() ? nullptr : found->second.Handle;
}

bool TimerService::IsTimerActive(const std::string& timerId) const { return _timers.contains(timerId); }

TimeSpan TimerService::RemainingOf(const TimerState& state) const {
    if (state.Data.IsPermanent()) return Permanent;
    if (state.Data.IsPaused()) return state.Data.Duration();
    const TimeSpan remaining = SaturatingSubtract(state.Data.Duration(), state.Data.ElapsedAt(Now()));
    return remaining > TimeSpan::zero() ? remaining : TimeSpan::zero();
}

TimeSpan TimerService::GetRemainingTime(const std::string& timerId) const {
    auto found = _timers.find(timerId);
    return found == _timers.end() ? TimeSpan::zero() : RemainingOf(found->second);
}

TimeSpan TimerService::GetElapsedTime(const std::string& timerId) const {
    auto found = _timers.find(timerId);
    if (found == _timers.end()) return TimeSpan::zero();
    const TimeSpan elapsed = found->second.Data.ElapsedAt(Now());
    return elapsed > TimeSpan::zero() ? elapsed : TimeSpan::zero();
}

void TimerService::AddTime(const std::string& timerId, TimeSpan additionalTime) {
    auto found = _timers.find(timerId);
    if (additionalTime <= TimeSpan::zero() || found == _timers.end()) return;
    TimerState& state = found->second;
    // A permanent timer stays permanent, because its sum saturates at the same maximum that marks
    // it.
    state.Data.SetDuration(SaturatingAdd(state.Data.Duration(), additionalTime));
    state.Handle->_duration = state.Data.Duration();
}

void TimerService::RemoveTimer(const std::string& timerId, TimeSpan timeToRemove) {
    auto found = _timers.find(timerId);
    if (timeToRemove <= TimeSpan::zero() || found == _timers.end()) return;
    TimerState& state = found->second;
    state.Data.SetDuration(SaturatingSubtract(state.Data.Duration(), timeToRemove));
    state.Handle->_duration = state.Data.Duration();
    // With 60 s of duration, 20 s elapsed and 50 s removed, 10 minus 20 is clamped to zero and the
    // timer completes now. A paused timer can complete here too. The state reference must not be
    // used after that call, which erases the entry.
    if (RemainingOf(state) <= TimeSpan::zero()) CompleteTimerImmediately(timerId);
}

void TimerService::CompleteTimerImmediately(const std::string& timerId) {
    auto found = _timers.find(timerId);
    if (found == _timers.end()) return;
    // Moved out first because StopTimer destroys the entry. The callback then runs with the id
    // already free, so it can start a new timer under the same id.
    std::function<void()> onComplete = std::move(found->second.OnComplete);
    StopTimer(timerId);
    if (onComplete) Guarded("onComplete for timer '" + timerId + "'", onComplete);
}

std::vector<std::string> TimerService::GetActiveTimerIds() const {
    std::vector<std::string> ids;
    ids.reserve(_timers.size());
    for (const auto& [id, state] : _timers) ids.push_back(id);
    return ids;
}

void TimerService::UpdateService(float /*dt*/) {
    if (!_initialized || _timers.empty()) return;
    _updateKeysBuffer.clear();
    // Callbacks can add or erase entries, which would upset a loop over the table itself. An id
    // erased meanwhile is skipped by UpdateTimer, and a timer added under a new id waits for the
    // next update.
    for (const auto& [id, state] : _timers) _updateKeysBuffer.push_back(id);
    for (const std::string& id : _updateKeysBuffer) UpdateTimer(id);
}

void TimerService::UpdateTimer(const std::string& timerId) {
    auto found = _timers.find(timerId);
    if (found == _timers.end() || found->second.Data.IsPaused()) return;
    TimerState& state = found->second;
    const TimeSpan elapsed = state.Data.ElapsedAt(Now());
    const bool permanent = state.Data.IsPermanent();
    const TimeSpan remaining = permanent ? Permanent : SaturatingSubtract(state.Data.Duration(), elapsed);

    if (!permanent && remaining <= TimeSpan::zero()) {
        // Holding the handle marks this particular timer: its address cannot be reused while it is
        // held, so a replacement under the same id never compares equal.
        const std::shared_ptr<TimerHandle> handle = state.Handle;
        if (auto onTick = state.OnTick) Guarded("onTick for timer '" + timerId + "'", [&] { onTick(TimeSpan::zero()); });
        // The final tick may have stopped this timer, or replaced it under the same id.
        auto still = _timers.find(timerId);
        if (still == _timers.end() || still->second.Handle != handle) return;
        std::function<void()> onComplete = std::move(still->second.OnComplete);
        StopTimer(timerId);
        if (onComplete) Guarded("onComplete for timer '" + timerId + "'", onComplete);
        return;
    }

    const TimeSpan interval = state.Data.TickInterval();
    if (interval > TimeSpan::zero()) {
        // The first tick is due at zero elapsed. With a 1 s interval, 2.5 s elapsed gives 2 + 1 =
        // 3 ticks due; if only one has fired, a single call covers both missed ones and the count
        // jumps to 3.
        const std::int64_t due = elapsed.count() / interval.count() + 1;
        if (state.FiredTickCount >= due) return;
        state.FiredTickCount = due;
    }
    // A copy: the callback may stop its own timer.
    if (auto onTick = state.OnTick) Guarded("onTick for timer '" + timerId + "'", [&] { onTick(remaining); });
}

// A throwing callback ends here in the log, so the other timers of the same update still run and a
// failed final tick still leads to onComplete.
void TimerService::Guarded(const std::string& what, const std::function<void()>& callback) const {
    try {
        callback();
    } catch (...) {
        ELog::LogError("[TimeBasedService] Exception in " + what + ": " + ExceptionText(std::current_exception()));
    }
}

}  // namespace parlor
