#pragma once

namespace parlor::tablesort {

// The sounds of a muffin on the board: its move starting and the shake of a refused tap.
class IBoardItemAudio {
public:
    virtual ~IBoardItemAudio() = default;
    virtual void PlayMoveSfx() = 0;
    virtual void PlayShakeWrongSfx() = 0;
};

}  // namespace parlor::tablesort
