#pragma once

#include <cstdint>
#include <string>

#include "Vantor/VTTimestamp.h"

namespace parlor {

// One timer as the timer service keeps it. The largest duration marks a permanent timer; while
// paused the duration holds the time that was left.
class TimerData {
public:
    using TimeSpan = VTTimestamp::Ticks;
    using DateTime = VTTimestamp::DateTime;

    TimerData(std::string timerId, TimeSpan duration, DateTime startTime, bool isPaused, TimeSpan tickInterval);

    const std::string& TimerId() const { return _timerId; }
    TimeSpan Duration() const { return TimeSpan(_durationTicks); }
    DateTime StartTime() const { return DateTime(TimeSpan(_startTimeTicks)); }
    bool IsPaused() const { return _isPaused; }
    TimeSpan TickInterval() const { return TimeSpan(_tickIntervalTicks); }
    bool IsPermanent() const { return _durationTicks == TimeSpan::max().count(); }
    // Time since the start or the last resume; frozen while paused.
    TimeSpan ElapsedAt(DateTime now) const;

    void SetDuration(TimeSpan duration) { _durationTicks = duration.count(); }
    void Pause(DateTime now, TimeSpan remaining);
    void Resume(DateTime now);

private:
    std::string _timerId;
    std::int64_t _durationTicks;
    std::int64_t _startTimeTicks;
    std::int64_t _pausedAtTicks = 0;
    bool _isPaused;
    std::int64_t _tickIntervalTicks;
};

}  // namespace parlor
