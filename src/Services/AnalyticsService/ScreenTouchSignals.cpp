/*
 * Holds one process-wide signal for each kind of event as a function-local static, built on first
 * use, so listeners and raisers need no set-up order. DisconnectAll drops the listeners but leaves
 * the signals in place for new connections.
 */
#include "Services/AnalyticsService/ScreenTouchSignals.h"

namespace parlor {

engine::Signal<const std::string&>& ScreenTouchSignals::Shown() {
    static engine::Signal<const std::string&> signal;
    return signal;
}

engine::Signal<const std::string&>& ScreenTouchSignals::Hidden() {
    static engine::Signal<const std::string&> signal;
    return signal;
}

engine::Signal<const std::string&>& ScreenTouchSignals::PopupShown() {
    static engine::Signal<const std::string&> signal;
    return signal;
}

engine::Signal<const std::string&>& ScreenTouchSignals::PopupHidden() {
    static engine::Signal<const std::string&> signal;
    return signal;
}

void ScreenTouchSignals::DisconnectAll() {
    Shown().DisconnectAll();
    Hidden().DisconnectAll();
    PopupShown().DisconnectAll();
    PopupHidden().DisconnectAll();
}

}  // namespace parlor
