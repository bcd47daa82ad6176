#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {
struct CancelState {
    bool canceled = false;
    int nextId = 1;
    std::vector<std::pair<int, std::function<void()>>> callbacks;
    void Cancel();
};
}  // namespace detail

// Ends the registration when destroyed. Move-only.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancelState> state, int id) : _state(std::move(state)), _id(id) {}
    CancellationRegistration(CancellationRegistration&& o) noexcept : _state(std::move(o._state)), _id(o._id) { o._id = 0; }
    CancellationRegistration& operator=(CancellationRegistration&& o) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration() { Dispose(); }
    void Dispose();

private:
    std::weak_ptr<detail::CancelState> _state;
    int _id = 0;
};

// A read-only view of a cancellation source. A default token never cancels.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : _state(std::move(state)) {}

    static CancellationToken None() { return {}; }
    bool CanBeCanceled() const { return _state != nullptr; }
    bool IsCancellationRequested() const { return _state && _state->canceled; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs at once when already canceled.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    std::shared_ptr<detail::CancelState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->canceled; }
    void Cancel();
    // Cancels after `seconds` of engine time (unscaled unless told otherwise).
    void CancelAfter(double seconds, bool ignoreTimeScale = true);

    // Cancels when any of the tokens cancels, or when Cancel is called on it.
    static std::unique_ptr<CancellationTokenSource> CreateLinked(const std::vector<CancellationToken>& tokens);

private:
    std::shared_ptr<detail::CancelState> _state;
    std::vector<CancellationRegistration> _links;
    std::shared_ptr<bool> _timerAlive;
};

}  // namespace engine
