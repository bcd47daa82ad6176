#pragma once

#include <memory>
#include <string>

#include "Game/Core/Tutorial/TutorialHandlerBaseExt.h"

namespace parlor {

// A widget tutorial handler that shows the game-item pop-up of its key and passes once the
// player closed it. Without a pop-up config for its key it ends at once, unrecorded. Whether a
// level needs it stays with the game's subclass.
class TutorialPopUpHandlerBaseExt : public TutorialHandlerBaseExt {
public:
    TutorialPopUpHandlerBaseExt(std::string tutorialType, ITutorialWidget& widget)
        : TutorialHandlerBaseExt(widget), _tutorialType(std::move(tutorialType)) {}

    std::string TutorialType() const override { return _tutorialType; }
    engine::Task<void> Proceed() override;

private:
    std::string _tutorialType;
    // The pop-up may outlive the handler; its callback then passes nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace parlor
