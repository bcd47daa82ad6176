#pragma once

namespace parlor {

// The game keeps a little state for the whole process rather than in a context: the global and
// scene service locators, the main-thread queue, the step-sequence pools, the floating-text
// manager in use, the screen-touch signals, the streaming-asset root, the word lists, the command
// line, the development-build override, the log providers, the engine console's filter, gravity,
// and the device, sprites and text measurer an engine host makes current.
// Reset puts all of it back as a fresh process has it; the shared test fixtures and the benchmarks
// call it before and after each case, so nothing one case sets is seen by the next. The running
// game never calls it. Main thread only, while no game runs.
class ProcessState {
public:
    static void Reset();
};

}  // namespace parlor
