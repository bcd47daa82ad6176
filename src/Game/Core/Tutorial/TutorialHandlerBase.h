#pragma once

#include <string>

#include "engine/async/Task.h"

namespace parlor {

class IMiniGameLevelData;
class TutorialViewManagerBase;

// One one-time explanation of the scene-component tutorial, remembered as viewed under its key.
class TutorialHandlerBase {
public:
    explicit TutorialHandlerBase(TutorialViewManagerBase& manager) : Manager(manager) {}
    virtual ~TutorialHandlerBase() = default;

    virtual std::string TutorialType() const = 0;
    virtual void DeInit() {}
    virtual bool IsForLevel(const IMiniGameLevelData* /*levelData*/) const { return true; }
    virtual engine::Task<void> Proceed() = 0;

    // A permanent handler's bubble stays on screen after it passed.
    bool IsPermanent = false;

protected:
    TutorialViewManagerBase& Manager;
};

}  // namespace parlor
