#pragma once

namespace parlor::tilesort {

// A tray slot's moment: flying in, resting, (unused here) removed, part of a completed three,
// merging away.
enum class TileSortTrayCellState { MovingToTray = 0, InTray = 1, Removed = 2, ReadyToMerge = 3, Merging = 4 };

}  // namespace parlor::tilesort
