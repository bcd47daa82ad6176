#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatTutorialWidget.h"

#include <memory>

#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"

namespace parlor::capturecat {

void CaptureCatTutorialWidget::Setup(const CaptureCatModelContainer* model, IGameTutorialWidget* gameTutorialWidget) {
    auto params = std::make_shared<CaptureCatTutorialWidgetParam>();
    params->Model = model;
    params->GameTutorialWidget = gameTutorialWidget;
    SetParams(std::move(params));
}

std::optional<std::vector<TutorialStep>> CaptureCatTutorialWidget::ExtractStepsFromParams() const {
    const auto* level = dynamic_cast<const CaptureCatModelContainer*>(ParamModel());
    if (!level || !level->LevelData) return std::nullopt;
    return level->LevelData->TutorialSteps();
}

}  // namespace parlor::capturecat
