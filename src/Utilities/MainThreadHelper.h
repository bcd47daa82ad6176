#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace parlor {

// The one way work from other threads (SDK callbacks) reaches the main thread: a process-wide
// queue that the global context drains at the start of its per-frame step.
class MainThreadHelper {
public:
    static MainThreadHelper& Instance();

    // Records the calling thread as the main thread; the global context calls it at start-up.
    static void Init();
    // True on the recorded main thread, and on every thread while none is recorded.
    static bool IsCurrentlyOnMainThread();
    // Any thread; returns at once.
    static void QueueOnMainThread(std::function<void()> action);

    // Main thread only (elsewhere it does nothing): runs the queued actions in order, including
    // those queued while it runs. A throwing action is logged and the rest still run.
    void Update();

    // Forgets the main thread and drops queued actions, so tests start from a new process state.
    static void Reset();

private:
    MainThreadHelper() = default;

    std::mutex _mutex;  // guards _mainThreadActions; actions run with it released
    std::deque<std::function<void()>> _mainThreadActions;
};

}  // namespace parlor
