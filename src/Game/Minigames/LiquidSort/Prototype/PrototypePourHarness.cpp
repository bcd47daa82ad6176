/*
 * Begins the derived class's scripted test when the component starts or on request, and turns a
 * request away with a warning while a run is in progress.
 */
#include "Game/Minigames/LiquidSort/Prototype/PrototypePourHarness.h"

#include "Utilities/Logging/ELog.h"

namespace parlor::liquidsort {

void PrototypePourHarness::Start() {
    if (autoStartOnPlay) StartTest();
}

void PrototypePourHarness::StartTest() {
    if (_testInProgress) {
        PARLOR_ELOG_WARNING(_logTag + " Test already in progress");
        return;
    }
    RunTestAsync().Forget();
}

}  // namespace parlor::liquidsort
