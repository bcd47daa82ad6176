#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Services/TimerService/TimerHandle.h"
#include "Vantor/VTTimestamp.h"
#include "engine/core/Signal.h"

namespace parlor {

// Named in-memory countdown timers on game time. Ticks and completions fire in the per-frame
// update; nothing is saved.
class ITimerService {
public:
    using TimeSpan = VTTimestamp::Ticks;
    // The duration of a timer that never completes and only ticks.
    static constexpr TimeSpan Permanent = TimeSpan::max();

    virtual ~ITimerService() = default;

    // A tick interval left out is one second; zero or less ticks every frame.
    virtual std::shared_ptr<TimerHandle> StartTimer(const std::string& timerId, TimeSpan duration,
                                                    std::function<void()> onComplete,
                                                    std::function<void(TimeSpan)> onTick = {},
                                                    std::optional<TimeSpan> tickInterval = std::nullopt,
                                                    bool startPaused = false) = 0;
    // Never calls onComplete.
    virtual void StopTimer(const std::string& timerId) = 0;
    virtual void PauseTimer(const std::string& timerId) = 0;
    virtual void ResumeTimer(const std::string& timerId) = 0;
    virtual std::shared_ptr<TimerHandle> GetTimerHandle(const std::string& timerId) const = 0;
    // Paused timers included.
    virtual bool IsTimerActive(const std::string& timerId) const = 0;
    virtual TimeSpan GetRemainingTime(const std::string& timerId) const = 0;
    // Since the start or the last resume; it stops growing while the timer is paused.
    virtual TimeSpan GetElapsedTime(const std::string& timerId) const = 0;
    // Nothing for a span that is not positive.
    virtual void AddTime(const std::string& timerId, TimeSpan additionalTime) = 0;
    virtual void RemoveTimer(const std::string& timerId, TimeSpan timeToRemove) = 0;
    // Calls onComplete without a final tick.
    virtual void CompleteTimerImmediately(const std::string& timerId) = 0;
    virtual std::vector<std::string> GetActiveTimerIds() const = 0;

    // After a timer was added to or removed from the table.
    engine::Signal<> TimerStarted;
    engine::Signal<> TimerStopped;
};

}  // namespace parlor
