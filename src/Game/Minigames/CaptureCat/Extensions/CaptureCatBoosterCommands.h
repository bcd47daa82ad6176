#pragma once

namespace parlor {
class BoosterDispatchService;
}

namespace parlor::capturecat {

// Capture cat's booster commands in the booster dispatch, under the names its table uses.
struct CaptureCatBoosterCommands {
    static void Register(BoosterDispatchService& dispatch);
};

}  // namespace parlor::capturecat
