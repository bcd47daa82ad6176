#pragma once

#include <exception>
#include <string>
#include <utility>

#include "Utilities/Logging/ELog.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace parlor {

// Opening a framework popup from a button that has nobody to tell: a failure is logged after
// `failure` (the caller's "[Owner] what failed: "), a cancellation (the popup went with its
// scene) is not a failure. With `untilClosed` it completes when the popup closes.
struct FrameworkPopupOpening {
    template <class THandle>
    static engine::Task<void> OpenLogged(engine::Task<THandle> open, std::string failure, bool untilClosed = false) {
        try {
            THandle handle = co_await open;
            if (untilClosed && handle) {
                auto closed = handle->WaitUntilClosedAsync();
                co_await closed;
            }
        } catch (const engine::OperationCanceledException&) {
        } catch (const std::exception& error) {
            ELog::LogError(failure + error.what());
        }
    }
};

}  // namespace parlor
