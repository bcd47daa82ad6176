/*
 * Starts a pour from B into A, waits a set number of frames, then starts one from A into C without
 * checking whether the first has ended. Each pour needs a session from the receiving bottle's
 * MultiPourReceiver before the source's animation can start with it. The progress is written to
 * the log for someone watching the scene.
 */
#include "Game/Minigames/LiquidSort/Prototype/PrototypeChainPourTestHarness.h"

#include <string>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Bottle/MultiPourReceiver.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"

namespace parlor::liquidsort {

namespace {
constexpr int FirstPourUnits = 2;
// One less than A receives, so of the 2 units from B one is meant to stay in A.
constexpr int ChainPourUnits = 1;
}  // namespace

engine::Task<void> PrototypeChainPourTestHarness::RunTestAsync() {
    BottleController *a = bottleA.Get(), *b = bottleB.Get(), *c = bottleC.Get();
    if (!a || !b || !c) {
        ELog::LogError("[ChainPourTest] All three bottles must be assigned!");
        co_return;
    }
    MultiPourReceiver* intoA = a->PourReceiver();
    MultiPourReceiver* intoC = c->PourReceiver();
    if (!intoA) {
        ELog::LogError("[ChainPourTest] Bottle A has no MultiPourReceiver!");
        co_return;
    }
    if (!intoC) {
        ELog::LogError("[ChainPourTest] Bottle C has no MultiPourReceiver!");
        co_return;
    }
    // Raised only after the checks, so the early returns above leave no test marked as running.
    _testInProgress = true;
    PARLOR_ELOG("[ChainPourTest] ========== CHAIN POUR TEST ==========");
    auto first = intoA->CreateSession(*b, FirstPourUnits);
    PARLOR_ELOG("[ChainPourTest] Step 1: Starting B -> A (" + std::to_string(FirstPourUnits) + " units)");
    b->StartPourAnimation(*a, first, nullptr);

    PARLOR_ELOG("[ChainPourTest] Step 2: Waiting " + std::to_string(delayFramesBeforeChainPour) + " frames...");
    // A delay of zero or less starts the second pour in the same frame.
    if (delayFramesBeforeChainPour > 0) co_await engine::DelayFrames(delayFramesBeforeChainPour);

    // The references are read again because a bottle may have gone during the wait; the pointers
    // taken at the top are not used past it. If one is missing, the chain pour is skipped and the
    // test still ends normally.
    if (BottleController *from = bottleA.Get(), *to = bottleC.Get(); from && to && to->PourReceiver()) {
        auto chain = to->PourReceiver()->CreateSession(*from, ChainPourUnits);
        PARLOR_ELOG("[ChainPourTest] >>> CHAIN POUR STARTING: A -> C (" + std::to_string(ChainPourUnits) + " units) <<<");
        from->StartPourAnimation(*to, chain, nullptr);
        // No editor to pause here: the line marks the frame to look at.
        if (autoPauseWhenChainStarts) PARLOR_ELOG("[ChainPourTest] Auto-pausing for frame-by-frame observation...");
    }
    _testInProgress = false;
}

}  // namespace parlor::liquidsort
