#pragma once

namespace parlor {

// The sounds of a tray game's matches: a three leaving (the final one of the level has its own)
// and the tray emptied.
class IMatchAudio {
public:
    virtual ~IMatchAudio() = default;
    virtual void PlayMatchSfx(bool isFinalMatch = false) = 0;
    virtual void PlayTrayClearSfx() = 0;
};

}  // namespace parlor
