#pragma once

namespace parlor {

// The running level's state as the game frame sees it. The older games implement it with their
// level model; the command-based games with their level container.
class ILevelModel {
public:
    virtual ~ILevelModel() = default;
    virtual bool IsLevelSolved() const = 0;
    virtual bool IsLevelFailed() const = 0;
    virtual bool CanPlay() const = 0;
};

}  // namespace parlor
