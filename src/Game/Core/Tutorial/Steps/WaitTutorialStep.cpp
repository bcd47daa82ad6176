/*
 * Runs the step as one engine delay, so it completes when the delay does.
 */
#include "Game/Core/Tutorial/Steps/WaitTutorialStep.h"

#include "engine/async/Awaitables.h"

namespace parlor {

engine::Task<void> WaitTutorialStep::DoStep() { co_await engine::Delay(_waitTimeSeconds, false); }

}  // namespace parlor
