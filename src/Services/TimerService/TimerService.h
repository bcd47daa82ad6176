#pragma once

#include <string>
#include <map>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/TimerService/ITimerService.h"
#include "Services/TimerService/TimerState.h"

namespace parlor {

class IDateService;

// The timers of the whole game, measured on the game clock (time passes for a running timer while
// the application is suspended, and a time shift moves every timer). The per-frame update
// delivers at most one tick per timer per frame; a callback that throws is logged and the update
// goes on.
class TimerService final : public VTService<ITimerService> {
public:
    static constexpr const char* DurationError = "Duration must be positive or TimeSpan.MaxValue for permanent timers";

    TimerService() { _receivesUpdates = false; }

    // Resolves the game clock once; a second Init does nothing.
    void Init(ContextBase& context) override;
    // The same with a clock handed in; std::invalid_argument for null.
    void InitForTests(IDateService* dateService);
    void Activate() override {}
    void UpdateService(float dt) override;

    // std::invalid_argument for an empty id or a duration that is not positive; std::logic_error
    // "Timer with ID '<id>' already exists" for an id in use.
    std::shared_ptr<TimerHandle> StartTimer(const std::string& timerId, TimeSpan duration, std::function<void()> onComplete,
                                            std::function<void(TimeSpan)> onTick = {},
                                            std::optional<TimeSpan> tickInterval = std::nullopt,
                                            bool startPaused = false) override;
    void StopTimer(const std::string& timerId) override;
    void PauseTimer(const std::string& timerId) override;
    void ResumeTimer(const std::string& timerId) override;
    std::shared_ptr<TimerHandle> GetTimerHandle(const std::string& timerId) const override;
    bool IsTimerActive(const std::string& timerId) const override;
    TimeSpan GetRemainingTime(const std::string& timerId) const override;
    TimeSpan GetElapsedTime(const std::string& timerId) const override;
    // Saturates at the permanent duration instead of overflowing.
    void AddTime(const std::string& timerId, TimeSpan additionalTime) override;
    void RemoveTimer(const std::string& timerId, TimeSpan timeToRemove) override;
    void CompleteTimerImmediately(const std::string& timerId) override;
    std::vector<std::string> GetActiveTimerIds() const override;

private:
    TimerData::DateTime Now() const;
    TimeSpan RemainingOf(const TimerState& state) const;
    void UpdateTimer(const std::string& timerId);
    void Guarded(const std::string& what, const std::function<void()>& callback) const;

    IDateService* _dateService = nullptr;
    std::map<std::string, TimerState> _timers;  // by id, so a frame updates them in a fixed order
    std::vector<std::string> _updateKeysBuffer;
    bool _initialized = false;
};

}  // namespace parlor
