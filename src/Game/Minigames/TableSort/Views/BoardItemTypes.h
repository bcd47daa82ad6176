#pragma once

namespace parlor::tablesort {

// Where a board item is in its journey from its cell to the panel.
enum class InteractionState { Start = 0, Moving = 1, End = 2, MovingAboveTray = 3, MovingToTray = 4 };

// Which part of a three an item plays as it merges: the left item plays Right, the right one Left.
enum class TrayAnimationType { Right = 1, Center = 2, Left = 3 };

// The corner a diagonal step of a leaving muffin cuts: Inner when the first leg is vertical,
// Outer when it is horizontal.
enum class DiagonalDirection { None = 0, Inner = 1, Outer = 2 };

}  // namespace parlor::tablesort
