#pragma once

namespace parlor {

// A tray slot's moment: flying in, resting, taken out of the row (table sort's park), part of a
// completed three, merging away.
enum class TrayCellState { MovingToTray = 0, InTray = 1, Removed = 2, ReadyToMerge = 3, Merging = 4 };

}  // namespace parlor
