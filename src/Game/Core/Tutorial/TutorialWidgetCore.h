#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/ITutorialWidget.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Core/Tutorial/TutorialHandlerBaseExt.h"
#include "Game/Core/Tutorial/TutorialPlacement.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace parlor {

class CameraManager;
class VTModelContainer;

// The widget tutorial without its parameter type: the level's scripted steps with bubble, plain
// and skeletal hand and overlay, placements asked of the game, a bubble that follows its target,
// hooks around a step's end, the game's handlers and a counted lock that pauses them.
class TutorialWidgetCore : public ITutorialWidget {
public:
    ContextBase* Context() const override { return _context; }
    TutorialView* View() const override { return _view.Get(); }
    void DoTutorialStep() override;
    engine::Task<void> TryActivateHandlerTutorial() override;
    bool GetDataForTutorial(const std::string& tutorialType, TutorialPopUpItemConfigScriptable::Ptr& config) const override;
    bool IsUiClickAllowed() const override;
    void OnPassedTutorial(TutorialHandlerBaseExt& handler) override;
    void AcquireTutorialLock() override;
    void ReleaseTutorialLock() override;

    bool IsTutorialLevel() const { return _steps && !_steps->empty(); }
    bool IsTutorialActive() const;
    int CurrentStepIndex() const { return _currentStep; }
    // Null while no step is current.
    const TutorialStep* CurrentStep() const;
    void FinishStep();
    void FadeOutToNextStep();
    bool IsClickAllowed(const Vector3Int& cell) const;
    void ShowGameStateTutorial(BubbleTarget target, int bubbleId, const std::string& text, bool isAlert, float delay);
    void HideGameStateTutorial();
    // A key already viewed (in any game, or in the scene-component tutorial) stays as it is.
    void SetIsPassedTutorial(const std::string& key);
    bool IsPassedTutorial(const std::string& key) const;
    void EnableHand(bool on);
    void EnableSkeletonHand(bool on);
    void EnableBubble(bool on);
    bool IsBubbleFloating() const { return _isBubbleFloating; }
    const std::vector<std::unique_ptr<TutorialHandlerBaseExt>>& Handlers() const { return _tutorialHandlers; }
    virtual void DeInit();

    engine::Ref<TutorialView> _view;
    engine::Vector3 _handOffset;
    engine::Vector3 _bubbleOffset;
    // The game's pop-up contents.
    std::vector<TutorialPopUpItemConfigScriptable::Ptr> _tutorialPopUpConfigs;

protected:
    virtual ~TutorialWidgetCore() = default;

    // What the widget supplies.
    virtual engine::GameObject& OwnObject() const = 0;
    virtual const VTModelContainer* ParamModel() const = 0;
    virtual IGameTutorialWidget* ParamGameTutorialWidget() const = 0;

    // A word naming the game's tutorials.
    virtual std::string TutorialNamespace() const = 0;
    // Call the base first (it empties the list), then add the handlers in the order they are tried.
    virtual void CreateTutorialHandlers();
    virtual void SetOverlayActive(bool on);
    virtual void ConfigureGameItemsForCurrentStep() {}
    virtual void PreFinishCurrentStep(const TutorialStep& /*step*/) {}
    virtual void FinishCurrentStep(const TutorialStep& /*step*/) {}
    virtual bool TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams);
    virtual bool TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& handParams);
    virtual bool CheckClickAllowed(const Vector3Int& cell, const Vector3Int& target) const;
    virtual void ProceedFinishStep(const TutorialStep& step);
    virtual void ProceedDynamicStep(DynamicTutorialType /*dynamicType*/) {}

    // The widget's Init: context, viewed flags, command service, the camera manager when there
    // is one, the safe area, the handlers.
    void InitCore(ContextBase& context);
    // The widget's new parameters: step 0 of `steps`, hidden.
    void ResetForSteps(std::optional<std::vector<TutorialStep>> steps);
    // After the frame's updates: a floating bubble follows its target.
    void FollowFloatingBubble();
    // A game whose anchor is a world point under its board, for a bubble hung from the top or the
    // bottom of its parent: the offset there that puts the bubble's top at the point, kept
    // `margin` off the HUD's header and its booster bar (both in the parent's units). A float
    // bubble, or one without a view or camera, keeps the point.
    void HangBubbleUnderPoint(BubbleTarget target, TutorialBubbleParams& bubbleParams, float headerHeight, float footerHeight,
                              float margin) const;

    std::vector<std::unique_ptr<TutorialHandlerBaseExt>> _tutorialHandlers;

private:
    void DoStep();
    void PlaceHand(const TutorialStep& step, bool skeletal);
    void ConfigureBubble(const BubbleInfo& info, const std::string& text, bool isAlert);
    void PlaceFloatingBubble(const TutorialBubbleParams& params);

    ContextBase* _context = nullptr;
    CameraManager* _cameraManager = nullptr;
    TutorialFlags _flags;
    engine::Tween _anim;
    int _currentStep = 0;
    bool _isBubbleFloating = false;
    std::optional<std::vector<TutorialStep>> _steps;
    int _tutorialLocks = 0;
};

}  // namespace parlor
