#pragma once

#include "engine/core/Signal.h"

namespace engine {

// Whether the application is in the background (a minimised window, a phone call on a device).
// The host reports it; components that must react (music that resumes) listen. Main thread only.
class Application {
public:
    Application() = delete;

    static bool IsPaused();
    // Emits PauseChanged with the new state, only when it changes.
    static void SetPaused(bool paused);
    static Signal<bool>& PauseChanged();
    // The host emits it once when the run ends normally, before anything is torn down.
    static Signal<>& Quitting();
};

}  // namespace engine
