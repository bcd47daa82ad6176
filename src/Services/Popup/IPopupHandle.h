#pragma once

#include <string>

#include "Vantor/VTTimestamp.h"
#include "engine/async/Task.h"

namespace engine {
class Component;
}

namespace parlor {

template <class TResult = void>
class IPopupHandle;

// An opened popup as its opener and the popup service see it. A handle outlives its popup, so it
// may be kept and asked after the popup is gone.
template <>
class IPopupHandle<void> {
public:
    virtual ~IPopupHandle() = default;
    virtual std::string ScreenId() const = 0;
    // Stamped with the game clock when the popup starts opening.
    virtual VTTimestamp OpenTime() const = 0;
    // The popup component; null once it has been destroyed.
    virtual engine::Component* Popup() const = 0;
};

template <class TResult>
class IPopupHandle : public IPopupHandle<void> {
public:
    // The result given to Close; a default value before.
    virtual TResult PopupResult() const = 0;
    // Completes with the result when the popup has closed, at once when it already has; canceled
    // when the popup is destroyed without closing.
    virtual engine::Task<TResult> WaitUntilClosedAsync() = 0;
    // Nothing once the popup has closed or is gone.
    virtual engine::Task<void> Close(TResult result, bool animated = true) = 0;
};

}  // namespace parlor
