#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "Game/Minigames/TripleMatch/Tutorial/TRMTutorialWidgetParam.h"
#include "Game/Minigames/TripleMatch/Views/ITRMTouchTutorial.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
}

namespace parlor {
class GameMenuScreenPresenter;
}

namespace parlor::triplematch {

class TRMCameraManager;
class TRMGameFieldItemWidget;
class TRMModelContainer;

// The scripted tutorial of the first two levels. A step's hand target reads (x, y, z): x an item
// kind, y the tutorial (1: level 1, 2: level 2), z the inner step. Level 1 first highlights the
// items of kind x until their objective is done (timer and hints held, input open), then shows
// the objectives over the overlay until it is tapped; level 2 shows the timer the same way.
// Steps of other tutorials get the base's behaviour only.
class TRMTutorialWidget : public TutorialWidgetBase<TRMTutorialWidgetParam>, public ITRMTouchTutorial {
public:
    static constexpr const char* Namespace = "TripleMatch";
    static constexpr int Level1TutorialId = 1;
    static constexpr int Level1Step1TutorialId = 1;
    static constexpr int Level1Step2TutorialId = 2;
    static constexpr int Level2TutorialId = 2;

    void Setup(TRMGameWidget* gameWidget, const TRMModelContainer* model, IGameTutorialWidget* gameTutorialWidget);
    // No level yet: no steps.
    void Setup(const VTModelContainer* model, IGameTutorialWidget* gameTutorialWidget);

    // ITRMTouchTutorial: the touch widget's questions go to the step rules.
    bool IsClickAllowed(const Vector3Int& cell) const override { return TutorialWidgetCore::IsClickAllowed(cell); }
    void FinishStep() override { TutorialWidgetCore::FinishStep(); }
    // The highlighted items nod, once at a time.
    void ClickRefused() override;
    static constexpr float RefusedNodSeconds = 0.15f;
    static constexpr float RefusedNodScale = 1.2f;

    static bool IsLevel1Tutorial(const TutorialStep& step) { return step.handTarget.y == Level1TutorialId; }
    static bool IsLevel2Tutorial(const TutorialStep& step) { return step.handTarget.y == Level2TutorialId; }
    static bool IsInnerStepNTutorial(const TutorialStep& step, int n) { return step.handTarget.z == n; }

    engine::Canvas* Canvas() const { return _canvas.Get(); }
    // The items the current step highlighted that still exist.
    std::vector<TRMGameFieldItemWidget*> HighlightedItems() const;

    // Frames at 60 a second between the highlighted objective's end and leaving step (1, 1).
    float _level1Step1PostDelay = 22;

protected:
    void Init(ContextBase& context) override;
    std::string TutorialNamespace() const override { return Namespace; }
    std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const override;
    void ConfigureGameItemsForCurrentStep() override;
    void PreFinishCurrentStep(const TutorialStep& step) override;
    void FinishCurrentStep(const TutorialStep& step) override;
    bool CheckClickAllowed(const Vector3Int& cell, const Vector3Int& target) const override;
    void ProceedFinishStep(const TutorialStep& step) override;

private:
    void PrepareGameWidgetForTutorial(bool lockInput);
    void ResumeGameWidgetAfterTutorial();
    void OverlayOnOverlayClicked(engine::Vector2 screenPoint);
    void ShowOverlayStep();
    int RaisedSortingOrder() const;
    engine::Task<void> ProceedAfterDelayAsync(TutorialStep step);
    const TRMModelContainer* Model() const;
    TRMGameWidget* GameWidget() const;

    engine::Ref<engine::Canvas> _canvas;
    GameMenuScreenPresenter* _presenter = nullptr;
    TRMCameraManager* _cameraManager = nullptr;
    std::vector<engine::Ref<TRMGameFieldItemWidget>> _items;
    engine::Connection _overlayClicked;
    bool _proceedPending = false;
    std::vector<engine::Tween> _refusedNods;
};

}  // namespace parlor::triplematch
