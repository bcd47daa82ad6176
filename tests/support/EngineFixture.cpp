/*
 * Clears process-wide state around each test; the explicit engine.reset() matters because members
 * otherwise outlive the destructor body.
 */
#include "support/EngineFixture.h"

#include "Contexts/ProcessState.h"

namespace parlor::test {

EngineTest::EngineTest() { ProcessState::Reset(); }

EngineTest::~EngineTest() {
    engine.reset();
    ProcessState::Reset();
}

}  // namespace parlor::test
