/*
 * Adds the daily-goals introduction to the tutorials of the base class, with a handler that asks
 * the event's data provider whether the player takes part.
 */
#include "Game/Modules/MainMenu/Tabs/MainMenuTutorialWidget.h"

#include "Contexts/ContextBase.h"
#include "Game/Core/Tutorial/Steps/TutorialStepCollection.h"
#include "Game/Core/Tutorial/Steps/TutorialStepHandler.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"

namespace parlor {

void MainMenuTutorialWidget::Setup(const VTModelContainer* model, IGameTutorialWidget* gameTutorialWidget) {
    auto params = std::make_shared<Param>();
    params->Model = model;
    params->GameTutorialWidget = gameTutorialWidget;
    SetParams(std::move(params));
}

void MainMenuTutorialWidget::CreateTutorialHandlers() {
    TutorialWidgetBase::CreateTutorialHandlers();
    ContextBase* context = Context();
    // The collection has to be set before this runs; without it or a context, only the base
    // class's handlers exist.
    if (!_dailyGoalsIntroCollection || !context) return;
    _tutorialHandlers.push_back(std::make_unique<TutorialStepHandler>(
        DailyGoalsIntroType, *_dailyGoalsIntroCollection, *this, *context, [this] {
            // Looked up on each call, so joining later is noticed; a missing context or provider
            // counts as not participating.
            ContextBase* current = Context();
            auto* provider = current ? current->TryGetService<DGEDataProvider>() : nullptr;
            return provider && provider->IsParticipating();
        }));
}

}  // namespace parlor
