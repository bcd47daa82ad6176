#pragma once

#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Ui/PopUps/PlayOnContentData.h"

namespace parlor {

// What one mini-game brings to the level-end popups: its play-on content per reason for losing
// and the lose popup's title (empty: the default title). Each game builds its own beside its
// views, registering its content templates, and the composition root hands the list to
// LevelEndPopUps.
struct MiniGamePopUpContent {
    MiniGameType MiniGame = MiniGameType::TableSort;
    std::vector<PlayOnContentData> PlayOnContents;
};

}  // namespace parlor
