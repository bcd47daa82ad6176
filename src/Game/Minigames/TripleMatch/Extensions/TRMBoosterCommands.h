#pragma once

namespace parlor {
class BoosterDispatchService;
}

namespace parlor::triplematch {

// Triple match's booster commands in the booster dispatch, under the names its table uses.
struct TRMBoosterCommands {
    static void Register(BoosterDispatchService& dispatch);
};

}  // namespace parlor::triplematch
