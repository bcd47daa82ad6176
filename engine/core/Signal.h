#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"

namespace engine {

namespace detail {
struct SlotBase {
    bool connected = true;
};
}  // namespace detail

// Ends a subscription when destroyed (or on Disconnect). Move-only.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<detail::SlotBase> slot) : _slot(std::move(slot)) {}
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _slot = std::move(other._slot);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto slot = _slot.lock()) slot->connected = false;
        _slot.reset();
    }
    bool Connected() const {
        auto slot = _slot.lock();
        return slot && slot->connected;
    }
    // Leaves the subscription in place for the signal's whole life.
    void Release() { _slot.reset(); }

private:
    std::weak_ptr<detail::SlotBase> _slot;
};

// Keeps several connections and ends them together.
class ConnectionSet {
public:
    void Add(Connection connection) { _connections.push_back(std::move(connection)); }
    void Clear() { _connections.clear(); }
    size_t Size() const { return _connections.size(); }

private:
    std::vector<Connection> _connections;
};

// Multicast event. Listeners connected during an emit run from the next emit on; listeners
// disconnected during an emit no longer run. A throwing listener is logged and the rest still run.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Connection Connect(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        Compact();
        _slots.push_back(slot);
        return Connection(slot);
    }

    void Emit(Args... args) const {
        auto snapshot = _slots;
        for (auto& slot : snapshot) {
            if (!slot->connected) continue;
            try {
                slot->handler(args...);
            } catch (const std::exception& e) {
                Console::LogException(std::string("SignalListenerError: ") + e.what());
            } catch (...) {
                Console::LogException("SignalListenerError: unknown exception");
            }
        }
    }
    void operator()(Args... args) const { Emit(args...); }

    void DisconnectAll() {
        for (auto& slot : _slots) slot->connected = false;
        _slots.clear();
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& slot : _slots)
            if (slot->connected) ++n;
        return n;
    }

private:
    struct Slot : detail::SlotBase {
        Handler handler;
    };
    void Compact() {
        std::erase_if(_slots, [](const std::shared_ptr<Slot>& s) { return !s->connected; });
    }
    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace engine
