#pragma once

namespace parlor {
class BoosterDispatchService;
}

namespace parlor::liquidsort {

// Liquid sort's booster commands in the booster dispatch, under the names its table uses.
struct LiquidSortBoosterCommands {
    static void Register(BoosterDispatchService& dispatch);
};

}  // namespace parlor::liquidsort
