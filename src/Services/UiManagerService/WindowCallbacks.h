#pragma once

#include <functional>

namespace parlor {

// The optional actions of one open or close; an empty one is not called.
struct WindowCallbacks {
    std::function<void()> OnStart;  // the transition has begun
    std::function<void()> OnError;  // the request was refused
    std::function<void()> OnEnd;    // the transition has finished

    void RaiseStart() const {
        if (OnStart) OnStart();
    }
    void RaiseError() const {
        if (OnError) OnError();
    }
    void RaiseEnd() const {
        if (OnEnd) OnEnd();
    }
};

}  // namespace parlor
