/*
 * Carries work from other threads to the main thread: QueueOnMainThread appends under the mutex,
 * and Update takes actions from the front one at a time. The recorded thread id is atomic and kept
 * outside the mutex, so the thread check takes no lock.
 */
#include "Utilities/MainThreadHelper.h"

#include <atomic>
#include <exception>
#include <thread>

#include "Utilities/Logging/ELog.h"

namespace parlor {
namespace {

std::atomic<std::thread::id> g_mainThread{};  // a default id: none recorded

}  // namespace

MainThreadHelper& MainThreadHelper::Instance() {
    static MainThreadHelper instance;  // created once even when first used from several threads
    return instance;
}

void MainThreadHelper::Init() { g_mainThread.store(std::this_thread::get_id()); }

bool MainThreadHelper::IsCurrentlyOnMainThread() {
    std::thread::id main = g_mainThread.load();
    return main == std::thread::id{} || main == std::this_thread::get_id();
}

void MainThreadHelper::QueueOnMainThread(std::function<void()> action) {
    auto& self = Instance();
    std::lock_guard lock(self._mutex);
    self._mainThreadActions.push_back(std::move(action));
}

void MainThreadHelper::Update() {
    if (!IsCurrentlyOnMainThread()) return;
    for (;;) {
        std::function<void()> action;
        {
            // Held only while one action is taken out; an action that queues another would
            // otherwise lock the same mutex again.
            std::lock_guard lock(_mutex);
            if (_mainThreadActions.empty()) return;
            action = std::move(_mainThreadActions.front());
            _mainThreadActions.pop_front();
        }
        try {
            // An empty function is skipped; calling it would throw std::bad_function_call.
            if (action) action();
        } catch (...) {
            ELog::LogException(std::current_exception());
        }
    }
}

void MainThreadHelper::Reset() {
    g_mainThread.store(std::thread::id{});
    auto& self = Instance();
    // Declared before the lock so that it is destroyed after the unlock: destructors of captured
    // objects then run with the mutex free.
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(self._mutex);
    dropped.swap(self._mainThreadActions);
}

}  // namespace parlor
