#pragma once

namespace parlor::triplematch {

// Where one tray container stands in its life; `Removed` is kept for the numbering and never set
// by the tray.
enum class TRMTrayCellState {
    MovingToTray = 0,
    InTray = 1,
    Removed = 2,
    WillBeMerged = 3,
    Merging = 4,
};

}  // namespace parlor::triplematch
