#pragma once

namespace parlor {

// The sounds a tray game's board item plays: picked up, and shaken by a wrong tap.
class IBoardItemAudio {
public:
    virtual ~IBoardItemAudio() = default;
    virtual void PlayMoveSfx() = 0;
    virtual void PlayShakeWrongSfx() = 0;
};

}  // namespace parlor
