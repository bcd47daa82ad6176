#pragma once

namespace parlor {

// The moments of an item's way from the board into the tray.
enum class InteractionState { Start = 0, Moving = 1, End = 2, MovingAboveTray = 3, MovingToTray = 4 };

// Where an item lands in a match of three in the tray.
enum class TrayAnimationType { Right = 1, Center = 2, Left = 3 };

// One step of an item's route out of the board: straight, or a merged diagonal whose first half
// is vertical (Inner) or horizontal (Outer).
enum class DiagonalDirection { None = 0, Inner = 1, Outer = 2 };

}  // namespace parlor
