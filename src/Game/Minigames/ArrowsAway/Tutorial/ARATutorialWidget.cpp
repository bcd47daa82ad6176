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
    const auto* level = dynamic_cast<const ARAModelContainer*>(ParamModel());
    if (!level || !level->LevelData) return std::nullopt;
    return level->LevelData->TutorialSteps();
}

}  // namespace parlor::arrowsaway
