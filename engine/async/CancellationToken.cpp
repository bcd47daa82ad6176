/*
 * Implements cancellation around one shared state holding a flag and a callback list. The source
 * and its tokens own that state, while registrations, timers and links hold it weakly and do
 * nothing once it is gone. Cancelling happens once and runs the callbacks on the caller's stack.
 */
#include "engine/async/CancellationToken.h"

#include <string>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace engine {

void detail::CancelState::Cancel() {
    if (canceled) return;
    // Set before the callbacks run, so a nested Cancel returns at once and a Register made by a
    // callback runs immediately.
    canceled = true;
    // The loop works on its own list because callbacks may dispose registrations, which edits
    // `callbacks`. A callback already moved here still runs even if its registration is disposed
    // meanwhile.
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& [id, callback] : pending) {
        try {
            callback();
        } catch (const std::exception& e) {
            Console::LogException(std::string("CancellationCallbackError: ") + e.what());
        }
    }
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& o) noexcept {
    if (this != &o) {
        // Ends the registration held so far; otherwise its callback would stay in the list with
        // nothing left to remove it.
        Dispose();
        _state = std::move(o._state);
        _id = o._id;
        o._id = 0;
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    // Id 0 marks an empty or moved-from registration; real ids start at 1.
    if (auto state = _state.lock(); state && _id) {
        std::erase_if(state->callbacks, [this](auto& entry) { return entry.first == _id; });
    }
    _state.reset();
    _id = 0;
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    if (_state->canceled) {
        callback();
        return {};
    }
    int id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource()
    : _state(std::make_shared<detail::CancelState>()), _timerAlive(std::make_shared<bool>(true)) {}

CancellationTokenSource::~CancellationTokenSource() { *_timerAlive = false; }

void CancellationTokenSource::Cancel() { _state->Cancel(); }

void CancellationTokenSource::CancelAfter(double seconds, bool ignoreTimeScale) {
    std::weak_ptr<detail::CancelState> state = _state;
    // Tokens can keep the state alive after the source is destroyed, so the weak pointer alone
    // would not stop the timer; this flag does.
    auto alive = _timerAlive;
    Engine::Current().Tasks().CallAfter(seconds, ignoreTimeScale, [state, alive] {
        if (!*alive) return;
        if (auto s = state.lock()) s->Cancel();
    });
}

std::unique_ptr<CancellationTokenSource> CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& tokens) {
    auto source = std::make_unique<CancellationTokenSource>();
    std::weak_ptr<detail::CancelState> state = source->_state;
    for (auto& token : tokens) {
        // The links belong to the new source and end with it. A token that is already cancelled
        // runs the callback here, so the source is returned cancelled.
        source->_links.push_back(token.Register([state] {
            if (auto s = state.lock()) s->Cancel();
        }));
    }
    return source;
}

}  // namespace engine
