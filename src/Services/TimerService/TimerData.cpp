/*
 * Keeps a timer's arithmetic in raw ticks: elapsed time runs from the start or the last resume,
 * and pausing swaps the duration for what was left.
 */
#include "Services/TimerService/TimerData.h"

namespace parlor {

TimerData::TimerData(std::string timerId, TimeSpan duration, DateTime startTime, bool isPaused, TimeSpan tickInterval)
    : _timerId(std::move(timerId)),
      _durationTicks(duration.count()),
      _startTimeTicks(startTime.time_since_epoch().count()),
      _pausedAtTicks(_startTimeTicks),
      _isPaused(isPaused),
      _tickIntervalTicks(tickInterval.count()) {}

TimerData::TimeSpan TimerData::ElapsedAt(DateTime now) const {
    const std::int64_t end = _isPaused ? _pausedAtTicks : now.time_since_epoch().count();
    return TimeSpan(end - _startTimeTicks);
}

void TimerData::Pause(DateTime now, TimeSpan remaining) {
    _isPaused = true;
    _pausedAtTicks = now.time_since_epoch().count();
    _durationTicks = remaining.count();
}

// The start moves to now because Pause already cut the duration: 60 s paused after 20 s resumes as
// 40 s with nothing elapsed.
void TimerData::Resume(DateTime now) {
    _isPaused = false;
    _startTimeTicks = now.time_since_epoch().count();
}

}  // namespace parlor
