#pragma once

#include <string>

#include "engine/async/Task.h"

namespace parlor {

class ITutorialWidget;
class VTModelContainer;

// One one-time explanation of a widget tutorial, remembered as viewed under its key.
class TutorialHandlerBaseExt {
public:
    explicit TutorialHandlerBaseExt(ITutorialWidget& widget) : Widget(widget) {}
    virtual ~TutorialHandlerBaseExt() = default;

    virtual std::string TutorialType() const = 0;
    virtual void DeInit() {}
    // Whether this level needs the tutorial, given the level's model container.
    virtual bool ShouldShowTutorial(const VTModelContainer* model) const = 0;
    virtual engine::Task<void> Proceed() = 0;

    // A permanent handler's bubble stays on screen after it passed.
    bool IsPermanent = false;
    // Set while the widget's tutorial lock is held.
    bool IsLocked = false;

protected:
    ITutorialWidget& Widget;
};

}  // namespace parlor
