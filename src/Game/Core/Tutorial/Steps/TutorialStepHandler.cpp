/*
 * Runs a step collection from first to last over the widget's tutorial view: each step is set up,
 * prepared, shown and disposed in turn, with analytics records around it. An exception hides the
 * view and is passed on, so the widget hears of a passed tutorial only when the whole sequence has
 * ended. The handler and the view must outlive the run, as the coroutine holds references to both.
 */
#include "Game/Core/Tutorial/Steps/TutorialStepHandler.h"

#include <exception>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Game/Core/Tutorial/ITutorialWidget.h"
#include "Game/Core/Tutorial/Steps/TutorialStepCollection.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

TutorialStepHandler::TutorialStepHandler(std::string tutorialType, const TutorialStepCollection& stepCollection,
                                         ITutorialWidget& widget, ContextBase& context, std::function<bool()> shouldShowFunc)
    : TutorialHandlerBaseExt(widget),
      _tutorialType(std::move(tutorialType)),
      _stepCollection(stepCollection),
      _context(context),
      _shouldShowFunc(std::move(shouldShowFunc)),
      _analyticsService(context.GetService<IAnalyticsService>()) {}

// An empty function means there is no condition, so the tutorial may show.
bool TutorialStepHandler::ShouldShowTutorial(const VTModelContainer*) const { return !_shouldShowFunc || _shouldShowFunc(); }

engine::Task<void> TutorialStepHandler::Proceed() {
    TutorialView* view = Widget.View();
    // Proceed is not a coroutine itself, so this is thrown at the call and not through the
    // returned task.
    if (!view) throw std::logic_error("TutorialStepHandler " + _tutorialType + ": the widget has no tutorial view");
    return Run(*view, *this);
}

void TutorialStepHandler::HideHelpers(TutorialView& view) {
    if (engine::GameObject* bubble = view.Bubble()) bubble->SetActive(false);
    if (engine::GameObject* tapText = view.TapToContinueText()) tapText->SetActive(false);
    if (engine::RectTransform* hand = view.Hand()) hand->GetGameObject().SetActive(false);
}

engine::Task<void> TutorialStepHandler::Run(TutorialView& view, TutorialStepHandler& handler) {
    const std::string& type = handler._tutorialType;
    IAnalyticsService& analytics = handler._analyticsService;
    view.GetGameObject().SetActive(true);
    HideHelpers(view);
    const auto& steps = handler._stepCollection.Steps;
    const auto total = static_cast<std::int32_t>(steps.size());
    // A sequence without steps has no funnel: its records count at least one step.
    if (total > 0) analytics.TrackTutorialStarted(type, total);
    // The step to clean up after a failure; null between steps.
    AbstractTutorialStep* current = nullptr;
    std::exception_ptr failure;
    try {
        // The lock is tested only before a step starts, so one taken while a step is showing holds
        // back the next step, not the current one.
        for (std::int32_t i = 0; i < total; ++i) {
            while (handler.IsLocked) co_await engine::NextFrame();
            AbstractTutorialStep& step = *steps[static_cast<size_t>(i)];
            // Analytics counts from 1: with three steps, i = 0 is reported as 1 of 3.
            analytics.TrackTutorialStepStarted(type, step.StepName(), i + 1, total);
            // Set before Setup, so a failure in any phase, even a partial one, gets the step
            // disposed.
            current = &step;
            step.Setup(handler._context, view);
            co_await step.PrepareStep();
            co_await engine::NextFrame();
            co_await step.DoStep();
            analytics.TrackTutorialStepCompleted(type, step.StepName(), i + 1, total);
            // Cleared before Dispose, so an exception from Dispose itself does not lead to a
            // second call.
            current = nullptr;
            step.Dispose();
            co_await engine::DelayFrames(4);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A step that failed must not leave its overlay over the screen.
        if (current) current->Dispose();
        view.GetGameObject().SetActive(false);
        HideHelpers(view);
        // Rethrown after the cleanup, so the awaiter gets the original error and neither the
        // completed record nor OnPassedTutorial is reached.
        std::rethrow_exception(failure);
    }
    view.GetGameObject().SetActive(false);
    HideHelpers(view);
    if (total > 0) analytics.TrackTutorialCompleted(type, total);
    // Comes last, when the view is already hidden; a sequence without steps gets here too and
    // counts as passed.
    handler.Widget.OnPassedTutorial(handler);
}

}  // namespace parlor
