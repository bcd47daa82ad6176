#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"

namespace parlor {

// A multicast event that only `Owner` raises; the owner decides how a throwing handler is
// reported, and the handlers after it still run. Handlers connected during a raise run from the
// next one on; a handler disconnected during a raise no longer runs.
template <class Owner, class... Args>
class CommandEvent {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] engine::Connection Connect(Handler handler) {
        std::erase_if(_slots, [](const std::shared_ptr<Slot>& slot) { return !slot->connected; });
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        _slots.push_back(slot);
        return engine::Connection(slot);
    }

    std::size_t ListenerCount() const {
        std::size_t count = 0;
        for (auto& slot : _slots)
            if (slot->connected) ++count;
        return count;
    }

private:
    friend Owner;

    struct Slot : engine::detail::SlotBase {
        Handler handler;
    };

    template <class OnError>
    void Emit(const OnError& onError, Args... args) const {
        auto snapshot = _slots;
        for (auto& slot : snapshot) {
            if (!slot->connected) continue;
            try {
                slot->handler(args...);
            } catch (...) {
                onError(std::current_exception());
            }
        }
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace parlor
