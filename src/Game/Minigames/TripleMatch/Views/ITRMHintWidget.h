#pragma once

namespace parlor::triplematch {

class TRMGameFieldWidget;
class TRMModelContainer;
class TRMTrayWidget;

// The idle hint as the game widget drives it: watched from the level's show, paused while a
// booster moves the field and restarted after it when still active.
class ITRMHintWidget {
public:
    virtual ~ITRMHintWidget() = default;
    virtual void Setup(TRMModelContainer* modelContainer, TRMGameFieldWidget* fieldWidget, TRMTrayWidget* trayWidget) = 0;
    virtual void StartIdleWatch() = 0;
    // Sets the paused flag and cancels the running cycle and the idle watch.
    virtual void Pause() = 0;
    // Clears the paused flag and restarts the idle watch.
    virtual void Unpause() = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsPaused() const = 0;
};

}  // namespace parlor::triplematch
