#pragma once

namespace parlor::triplematch {

class TRMModelContainer;

// The level timer as the game widget drives it: set up with the level's timer data, started
// when the level shows, resumed after a play-on.
class ITRMTimerWidget {
public:
    virtual ~ITRMTimerWidget() = default;
    virtual void Setup(TRMModelContainer* timerData) = 0;
    virtual void StartLevel() = 0;
    virtual void Resume() = 0;
};

}  // namespace parlor::triplematch
