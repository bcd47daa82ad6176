/*
 * Lets screens and popups announce themselves by id without knowing the tracker that listens. The
 * Raise functions pass the id on to the matching signal, and nothing is stored, so a listener
 * connected later does not hear of earlier events.
 */
#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace parlor {

class ProcessState;

// The screen-touch tracker's signals: screens and popups shown and hidden, by screen id.
class ScreenTouchSignals {
public:
    static engine::Signal<const std::string&>& Shown();
    static engine::Signal<const std::string&>& Hidden();
    static engine::Signal<const std::string&>& PopupShown();
    static engine::Signal<const std::string&>& PopupHidden();

    static void RaiseShown(const std::string& screenId) { Raise(Shown(), screenId); }
    static void RaiseHidden(const std::string& screenId) { Raise(Hidden(), screenId); }
    static void RaisePopupShown(const std::string& screenId) { Raise(PopupShown(), screenId); }
    static void RaisePopupHidden(const std::string& screenId) { Raise(PopupHidden(), screenId); }

private:
    // Grants access to DisconnectAll, which other callers cannot reach.
    friend class ProcessState;
    static void DisconnectAll();

    static void Raise(engine::Signal<const std::string&>& signal, const std::string& screenId) {
        if (signal.ListenerCount() > 0) signal.Emit(screenId);
    }
};

}  // namespace parlor
