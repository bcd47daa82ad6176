#pragma once

#include <memory>
#include <string>

#include "Game/Core/Tutorial/TutorialHandlerBase.h"

namespace parlor {

// A scene-component tutorial handler that shows the game-item pop-up of its key and passes once
// the player closed it. Without a pop-up config for its key it ends at once, unrecorded.
class TutorialPopUpHandlerBase : public TutorialHandlerBase {
public:
    TutorialPopUpHandlerBase(std::string tutorialType, TutorialViewManagerBase& manager)
        : TutorialHandlerBase(manager), _tutorialType(std::move(tutorialType)) {}

    std::string TutorialType() const override { return _tutorialType; }
    engine::Task<void> Proceed() override;

private:
    std::string _tutorialType;
    // The pop-up may outlive the handler; its callback then passes nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace parlor
