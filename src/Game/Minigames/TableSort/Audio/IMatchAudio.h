#pragma once

namespace parlor::tablesort {

// The sounds of the panel: a three leaving and the panel emptied.
class IMatchAudio {
public:
    virtual ~IMatchAudio() = default;
    // `isFinalMatch` is the level's last match; the sound does not depend on it.
    virtual void PlayMatchSfx(bool isFinalMatch) = 0;
    virtual void PlayTrayClearSfx() = 0;
};

}  // namespace parlor::tablesort
