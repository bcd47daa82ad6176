#pragma once

#include "Game/Minigames/Common/IMatchAudio.h"

namespace parlor::tilesort {

// Tile sort's match sounds: the shared ones and the jump of the level's last tiles.
class ITileMatchAudio : public IMatchAudio {
public:
    virtual void PlayTileJumpSfx() = 0;
};

}  // namespace parlor::tilesort
