#pragma once

#include <functional>
#include <string>

#include "Game/Core/Tutorial/TutorialHandlerBaseExt.h"

namespace parlor {

class ContextBase;
class IAnalyticsService;
class TutorialStepCollection;
class TutorialView;

// A widget tutorial handler that runs a step sequence on the widget's view, step after step,
// with the tutorial funnel reported, and records its tutorial type as viewed at the end. It waits
// before each step while the widget's tutorial lock is held.
class TutorialStepHandler final : public TutorialHandlerBaseExt {
public:
    // The collection is a config and outlives the handler; the predicate, when given, decides
    // whether the tutorial is due.
    TutorialStepHandler(std::string tutorialType, const TutorialStepCollection& stepCollection, ITutorialWidget& widget,
                        ContextBase& context, std::function<bool()> shouldShowFunc = {});

    std::string TutorialType() const override { return _tutorialType; }
    bool ShouldShowTutorial(const VTModelContainer* model) const override;
    // Throws std::logic_error when the widget has no view.
    engine::Task<void> Proceed() override;

private:
    // Tied to the view: the run stops when the view goes.
    static engine::Task<void> Run(TutorialView& view, TutorialStepHandler& handler);
    static void HideHelpers(TutorialView& view);

    std::string _tutorialType;
    const TutorialStepCollection& _stepCollection;
    ContextBase& _context;
    std::function<bool()> _shouldShowFunc;
    IAnalyticsService& _analyticsService;
};

}  // namespace parlor
