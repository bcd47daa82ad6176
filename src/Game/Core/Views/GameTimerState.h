#pragma once

namespace parlor {

// Stopped: the clock was ended by a win, a reset or before extra time, and only a new start
// runs it again (a resume does not).
enum class GameTimerState { NotStarted = 0, Running = 1, Paused = 2, Frozen = 3, Finished = 4, Stopped = 5 };

}  // namespace parlor
