#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Game/Core/Tutorial/TutorialFlags.h"
#include "Game/Core/Tutorial/TutorialHandlerBase.h"
#include "Game/Core/Tutorial/TutorialHighlightBounds.h"
#include "Game/Core/Tutorial/TutorialPopUpItemConfigScriptable.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "Services/LocatorService/IInitializableWithContextService.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace parlor {

class CameraManager;
class CommandService;
class ContextBase;
class IMiniGameLevelData;
class TutorialDataProvider;
class TutorialView;

// The tutorial of the older games' scenes: the level's scripted steps shown one at a time with
// bubble, hand and a darkening overlay whose hole is the one cell a blocking step lets through,
// and the game's one-time handlers, each recorded as viewed once passed.
class TutorialViewManagerBase : public engine::Component, public IInitializableWithContextService {
public:
    // Keeps the context, resolves the camera manager, the viewed flags and the command service,
    // applies the safe area and creates the handlers.
    void Init(ContextBase& context) override;
    void Activate() override {}
    virtual parlor::MiniGameType MiniGameType() const = 0;
    void DeInit() override;

    void ApplySafeArea();
    // Step 0 of the level's steps, hidden.
    void Prepare(const IMiniGameLevelData& levelData);
    bool IsTutorialActive() const;
    int CurrentStepIndex() const { return _currentStep; }
    // Runs every handler not yet viewed that applies to this level, one after the other.
    virtual engine::Task<void> TryShowGameItemTutorial();
    void DoTutorialStep();
    // The player did what the current step asks.
    void FinishStep();
    void FadeOutToNextStep();
    bool IsClickAllowed(const Vector3Int& cell) const;
    virtual bool CheckClickAllowed(const Vector3Int& cell, const Vector3Int& target) const;
    bool IsUiClickAllowed() const;
    void ShowGameStateTutorial(BubbleTarget target, const std::string& text, bool isAlert, float delay);
    void HideGameStateTutorial();
    void OnPassedTutorial(TutorialHandlerBase& handler);
    // A key already viewed (in any game) stays as it is.
    void SetIsPassedTutorial(const std::string& key);
    bool IsPassedTutorial(const std::string& key) const;
    // The first pop-up config of the key; false (and null) when there is none.
    bool GetDataForTutorial(const std::string& type, TutorialPopUpItemConfigScriptable::Ptr& config) const;
    void EnableHand(bool on);

    TutorialView* View() const { return _view.Get(); }
    ContextBase* Context() const { return _context; }

    engine::Ref<TutorialView> _view;
    engine::Vector3 _handOffset;
    engine::Vector3 _bubbleOffset;
    // The game's pop-up contents.
    std::vector<TutorialPopUpItemConfigScriptable::Ptr> _tutorialPopUpConfigs;

protected:
    TutorialViewManagerBase() { _receivesUpdates = false; }

    // Call the base first, then add the handlers in the order they are tried.
    virtual void CreateTutorialHandlers();
    // False leaves the bubble where it is. Float: a world point; Top and Bottom: an offset in
    // canvas units from the anchor.
    virtual bool TryGetBubblePosition(BubbleTarget target, engine::Vector3& position) = 0;
    // The cell's world point and the box the overlay leaves uncovered; false leaves both as they are.
    virtual bool TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position, TutorialHighlightBounds& highlightBounds) = 0;
    // A dynamic step finishes the game's own way (FadeOutToNextStep, say).
    virtual void ProceedDynamicStep(DynamicTutorialType /*dynamicType*/) {}

    std::vector<std::unique_ptr<TutorialHandlerBase>> _tutorialHandlers;

private:
    void DoStep();
    void ConfigureBubble(BubbleTarget target, const std::string& text, bool isAlert);
    const TutorialStep* CurrentStep() const;

    ContextBase* _context = nullptr;
    CameraManager* _cameraManager = nullptr;
    TutorialDataProvider* _tutorialDataProvider = nullptr;
    CommandService* _commandService = nullptr;
    TutorialFlags _flags;
    engine::Tween _anim;
    int _currentStep = 0;
    const IMiniGameLevelData* _levelData = nullptr;
    std::optional<std::vector<TutorialStep>> _steps;
};

}  // namespace parlor
