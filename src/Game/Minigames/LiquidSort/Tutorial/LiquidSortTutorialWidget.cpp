#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortTutorialWidget.h"

#include <memory>

#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortFrozenTutorialPopUpHandler.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortHiddenBoxTutorialPopUpHandler.h"
#include "Game/Minigames/LiquidSort/Tutorial/LiquidSortVeilTutorialPopUpHandler.h"

namespace parlor::liquidsort {

void LiquidSortTutorialWidget::Setup(const LiquidSortModelContainer* model, IGameTutorialWidget* gameTutorialWidget) {
    auto params = std::make_shared<LiquidSortTutorialWidgetParam>();
    params->Model = model;
    params->GameTutorialWidget = gameTutorialWidget;
    SetParams(std::move(params));
}

std::optional<std::vector<TutorialStep>> LiquidSortTutorialWidget::ExtractStepsFromParams() const {
    const auto* level = dynamic_cast<const LiquidSortModelContainer*>(ParamModel());
    if (!level) return std::nullopt;
    return level->TutorialSteps;
}

void LiquidSortTutorialWidget::CreateTutorialHandlers() {
    TutorialWidgetBase::CreateTutorialHandlers();
    _tutorialHandlers.push_back(std::make_unique<LiquidSortVeilTutorialPopUpHandler>(*this));
    _tutorialHandlers.push_back(std::make_unique<LiquidSortFrozenTutorialPopUpHandler>(*this));
    // The hidden-unit explanation exists, so it is shown too; after the other two, keeping their order.
    _tutorialHandlers.push_back(std::make_unique<LiquidSortHiddenBoxTutorialPopUpHandler>(*this));
}

}  // namespace parlor::liquidsort
