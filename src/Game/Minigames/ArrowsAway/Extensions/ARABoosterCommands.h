#pragma once

namespace parlor {
class BoosterDispatchService;
}

namespace parlor::arrowsaway {

// Arrows away's booster commands in the booster dispatch, under the names its table uses.
struct ARABoosterCommands {
    static void Register(BoosterDispatchService& dispatch);
};

}  // namespace parlor::arrowsaway
