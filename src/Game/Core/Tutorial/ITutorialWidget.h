#pragma once

#include <string>

#include "Game/Core/Tutorial/TutorialPopUpItemConfigScriptable.h"
#include "engine/async/Task.h"

namespace parlor {

class ContextBase;
class TutorialHandlerBaseExt;
class TutorialView;

// What the game frame and the handlers ask of a game's tutorial widget.
class ITutorialWidget {
public:
    virtual ~ITutorialWidget() = default;
    virtual ContextBase* Context() const = 0;
    virtual TutorialView* View() const = 0;
    virtual void DoTutorialStep() = 0;
    virtual engine::Task<void> TryActivateHandlerTutorial() = 0;
    // The first pop-up config of the key; false (and null) when there is none.
    virtual bool GetDataForTutorial(const std::string& tutorialType, TutorialPopUpItemConfigScriptable::Ptr& config) const = 0;
    virtual bool IsUiClickAllowed() const = 0;
    virtual void OnPassedTutorial(TutorialHandlerBaseExt& handler) = 0;
    // Counted: handlers stay locked until every acquire was released.
    virtual void AcquireTutorialLock() = 0;
    virtual void ReleaseTutorialLock() = 0;
};

}  // namespace parlor
