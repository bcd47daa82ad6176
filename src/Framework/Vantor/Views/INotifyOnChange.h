#pragma once

#include <functional>

#include "engine/core/Signal.h"

namespace parlor {

// A parameter record that reports its own changes. Dropping (or disconnecting) the returned
// connection unsubscribes.
class INotifyOnChange {
public:
    virtual ~INotifyOnChange() = default;
    [[nodiscard]] virtual engine::Connection Subscribe(std::function<void()> onChanged) = 0;
};

}  // namespace parlor
