#pragma once

#include "Game/Minigames/LiquidSort/Prototype/PrototypePourHarness.h"
#include "engine/core/Ref.h"

namespace parlor::liquidsort {

class BottleController;

// A development tool: B pours into A, and A, still filling, pours on into C.
class PrototypeChainPourTestHarness : public PrototypePourHarness {
public:
    PrototypeChainPourTestHarness() : PrototypePourHarness("[ChainPourTest]") {}

    engine::Ref<BottleController> bottleA;
    engine::Ref<BottleController> bottleB;
    engine::Ref<BottleController> bottleC;
    int delayFramesBeforeChainPour = 31;
    bool autoPauseWhenChainStarts = true;

protected:
    engine::Task<void> RunTestAsync() override;
};

}  // namespace parlor::liquidsort
