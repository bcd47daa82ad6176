#pragma once

namespace parlor {

// Animation lengths are written in frames at a fixed 60 per second, whatever rate the device
// actually reaches.
class AnimationFrameUtils {
public:
    static constexpr float FramesPerSecond = 60;

    static constexpr float FramesToSeconds(int frames) { return static_cast<float>(frames) / FramesPerSecond; }
};

}  // namespace parlor
