#pragma once

#include <memory>
#include <string>

#include "Vantor/VTTimestamp.h"

namespace engine {
struct LifeToken;
}

namespace parlor {

class ITimerService;

// The caller's side of a timer. It addresses its timer by id only: once the timer ended it reads
// inactive, and a later timer under the same id is reached through it too. Once its service is
// gone it reads zero, zero and inactive, and its operations do nothing.
class TimerHandle {
public:
    using TimeSpan = VTTimestamp::Ticks;

    // std::invalid_argument for a null service or an empty id.
    TimerHandle(ITimerService* service, std::string timerId, TimeSpan duration, TimeSpan tickInterval, bool isPaused);

    const std::string& TimerId() const { return _timerId; }
    // Copies the service keeps up to date.
    TimeSpan Duration() const { return _duration; }
    TimeSpan TickInterval() const { return _tickInterval; }
    bool IsPaused() const { return _isPaused; }

    TimeSpan RemainingTime() const;
    TimeSpan ElapsedTime() const;
    bool IsActive() const;

    void Stop();
    void Pause();
    void Resume();
    void AddTime(TimeSpan additionalTime);
    void RemoveTime(TimeSpan timeToRemove);
    void CompleteImmediately();

private:
    friend class TimerService;
    ITimerService* Service() const;

    ITimerService* _service;
    std::shared_ptr<engine::LifeToken> _serviceLife;  // set when the service is an engine object
    std::string _timerId;
    TimeSpan _duration;
    TimeSpan _tickInterval;
    bool _isPaused;
};

}  // namespace parlor
