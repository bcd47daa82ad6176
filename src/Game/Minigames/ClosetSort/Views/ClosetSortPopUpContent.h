#pragma once

#include "Ui/PopUps/MiniGamePopUpContent.h"

namespace parlor::closetsort {

// Closet sort in the level-end popups: its lose title. It offers no play-on, so it brings no
// play-on content.
struct ClosetSortPopUpContent {

    static MiniGamePopUpContent Get() { return {MiniGameType::ClosetSort, {}}; }
};

}  // namespace parlor::closetsort
