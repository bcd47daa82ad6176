#pragma once

#include <memory>

#include "Game/Containers/AbstractMinigameTimeBasedModelContainer.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"

namespace parlor::capturecat {

class CaptureCatConfig;
class CaptureCatLevelData;

// The state of one running capture-cat level; never stored. The level's commands are its only
// writers. Solved once every block is going or gone; failed only on a timed level whose started
// clock ran out with a block still left.
class CaptureCatModelContainer final : public AbstractMinigameTimeBasedModelContainer {
public:
    const CaptureCatConfig* Config = nullptr;
    std::shared_ptr<CaptureCatLevelData> LevelData;
    std::shared_ptr<CtcBoardModel> Board;

    const IMiniGameLevelData* LevelDataInterface() const override;
    bool IsTimeBasedLevel() const override;
    // Every block BeingDestroyed or Destroyed (a board without blocks is solved).
    bool IsLevelSolved() const override;
    // Every block Destroyed: the last destruction has played, so the win may follow.
    bool IsLevelSolvedAnimationWise() const;
    bool IsLevelFailed() const override;
};

}  // namespace parlor::capturecat
