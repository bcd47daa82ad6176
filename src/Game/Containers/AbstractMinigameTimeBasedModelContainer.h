#pragma once

#include <cstdint>

#include "Game/Containers/AbstractMinigameModelContainer.h"
#include "Game/Core/ITimerData.h"

namespace parlor {

// A level container with a level clock, which the level timer drives through the game's tick
// commands.
class AbstractMinigameTimeBasedModelContainer : public AbstractMinigameModelContainer, public ITimerData {
public:
    TimeSpan RemainingTime() const override { return _remainingTime; }
    virtual void SetRemainingTime(TimeSpan remaining) { _remainingTime = remaining; }
    std::int32_t InitialTimeInSeconds() const override { return _initialTimeInSeconds; }
    virtual void SetInitialTimeInSeconds(std::int32_t seconds) { _initialTimeInSeconds = seconds; }
    // Whole seconds rounded up (0.2 s left shows as 1), never below 0.
    std::int32_t RemainingTimeInSeconds() const override;
    bool HasTimerStarted() const override { return _hasTimerStarted; }
    virtual void SetHasTimerStarted(bool started) { _hasTimerStarted = started; }
    // A time-freeze booster is running.
    virtual bool IsFrozen() const { return _isFrozen; }
    virtual void SetIsFrozen(bool frozen) { _isFrozen = frozen; }
    bool IsOutOfTime() const { return _remainingTime <= TimeSpan::zero(); }

protected:
    AbstractMinigameTimeBasedModelContainer() = default;

private:
    TimeSpan _remainingTime{};
    std::int32_t _initialTimeInSeconds = 0;
    bool _hasTimerStarted = false;
    bool _isFrozen = false;
};

}  // namespace parlor
