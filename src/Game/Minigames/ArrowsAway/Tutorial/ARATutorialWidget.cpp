#include "Game/Minigames/ArrowsAway/Tutorial/ARATutorialWidget.h"

#include <memory>

#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"

namespace parlor::arrowsaway {

void ARATutorialWidget::Setup(const ARAModelContainer* model, IGameTutorialWidget* gameTutorialWidget) {
    auto params = std::make_shared<ARATutorialWidgetParam>();
    params->Model = model;
    params->GameTutorialWidget = gameTutorialWidget;
    SetParams(std::move(params));
}

std::optional<std::vector<TutorialStep>> ARATutorialWidget::ExtractStepsFromParams() const {
    // A step points at the grid and waits for a tap on it: without the board that draws the grid
    // and takes taps it could never finish, and a blocking one would lock the HUD's back button.
    if (!ParamGameTutorialWidget()) return std::nullopt;
    const auto* level = dynamic_cast<const ARAModelContainer*>(ParamModel());
    if (!level || !level->LevelData) return std::nullopt;
    return level->LevelData->TutorialSteps();
}

}  // namespace parlor::arrowsaway
