/*
 * Runs the tutorial steps of a capture cat level and lets the forced onboarding take over on the
 * first one. Setup supplies board, model and placement widget through the params; the steps are
 * then read from the model's level data. While the onboarding is active, the overrides for
 * overlay, clicks and block drags leave the base behaviour aside. FinishForcedOnboardingStep hands
 * control back to the ordinary steps, or ends them all when no live block is left.
 */
#include "Game/Minigames/CaptureCat/Tutorial/CaptureCatTutorialWidget.h"

#include <algorithm>
#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"
#include "Game/Minigames/CaptureCat/Tutorial/CtcBlockWithDirectionTutorialPopUpHandler.h"
#include "Game/Minigames/CaptureCat/Tutorial/CtcBoxTutorialPopUpHandler.h"
#include "Game/Minigames/CaptureCat/Tutorial/CtcCombinedBlockTutorialPopUpHandler.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "engine/core/GameObject.h"

namespace parlor::capturecat {

void CaptureCatTutorialWidget::Setup(CtcBoardLayoutWidget* board, const CaptureCatModelContainer* model, IGameTutorialWidget* gameTutorialWidget) {
    auto params = std::make_shared<CaptureCatTutorialWidgetParam>();
    params->Board = board;
    params->Model = model;
    params->GameTutorialWidget = gameTutorialWidget;
    SetParams(std::move(params));
}

void CaptureCatTutorialWidget::Init(ContextBase& context) {
    TutorialWidgetBase::Init(context);
    // May be null, in which case TryActivateForcedOnboarding does nothing.
    _levelProgressionProvider = context.TryGetService<LevelProgressionDataProvider>();
}

std::optional<std::vector<TutorialStep>> CaptureCatTutorialWidget::ExtractStepsFromParams() const {
    // The params' model is held by a more general type, so a null model and one of another kind
    // both end up as nullopt here.
    const auto* level = dynamic_cast<const CaptureCatModelContainer*>(ParamModel());
    if (!level || !level->LevelData) return std::nullopt;
    return level->LevelData->TutorialSteps();
}

void CaptureCatTutorialWidget::CreateTutorialHandlers() {
    // The base's handlers go in first, so the three pop-ups below are appended after them.
    TutorialWidgetBase::CreateTutorialHandlers();
    _tutorialHandlers.push_back(std::make_unique<CtcBlockWithDirectionTutorialPopUpHandler>(*this));
    _tutorialHandlers.push_back(std::make_unique<CtcBoxTutorialPopUpHandler>(*this));
    _tutorialHandlers.push_back(std::make_unique<CtcCombinedBlockTutorialPopUpHandler>(*this));
}

void CaptureCatTutorialWidget::SetOverlayActive(bool on) {
    // The onboarding keeps the overlay as it set it.
    if (IsForcedOnboardingActive()) return;
    TutorialWidgetBase::SetOverlayActive(on);
}

bool CaptureCatTutorialWidget::CheckClickAllowed(const Vector3Int& cell, const Vector3Int& target) const {
    // The onboarding compares x alone with its allowed block index; the step's own target plays no
    // part until it ends.
    if (IsForcedOnboardingActive()) return cell.x == _level1Onboarding->AllowedBlockIndex();
    return TutorialWidgetBase::CheckClickAllowed(cell, target);
}

void CaptureCatTutorialWidget::BlockSelected() {
    // A drag does not finish the step during the onboarding, which does so itself through
    // FinishForcedOnboardingStep.
    if (IsForcedOnboardingActive()) return;
    FinishStep();
}

bool CaptureCatTutorialWidget::TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams) {
    // The base fills the params that the hanging below adjusts, so it has to run first and
    // succeed.
    if (!TutorialWidgetBase::TryGetBubblePosition(info, bubbleParams)) return false;
    // Half a cell under the board, unless that runs it into the HUD's booster bar.
    HangBubbleUnderPoint(info.bubbleTarget, bubbleParams, 0, GameMenuScreen::BottomOffset, BubbleMargin);
    return true;
}

void CaptureCatTutorialWidget::TryActivateForcedOnboarding() {
    if (!IsTutorialActive()) return;
    const CaptureCatTutorialWidgetParam* params = Params().get();
    CtcBoardLayoutWidget* board = params ? params->Board.Get() : nullptr;
    // Level index 0 is the first of the sequence. Each early return here leaves an existing
    // onboarding as it was.
    if (!_levelProgressionProvider || !board || _levelProgressionProvider->GetCurrentlyPlayingLevelIndex() != 0) return;
    const auto* level = dynamic_cast<const CaptureCatModelContainer*>(ParamModel());
    if (!level || !level->Board) return;
    // Created on first need and reused for later activations; the tick template and the phase flag
    // are handed over at this point and not again.
    if (!_level1Onboarding) {
        CameraManager* cameras = Context() ? Context()->TryGetService<CameraManager>() : nullptr;
        _level1Onboarding = std::make_unique<CtcLevel1ForcedOnboarding>(*this, cameras, _tickTemplate, _enableForcedOnboardingPhase2);
    }
    // Lets go of an earlier run first, so preparing the same level again starts the onboarding
    // afresh on the current board.
    _level1Onboarding->Deactivate();
    _level1Onboarding->Activate(*board, level->Board);
}

void CaptureCatTutorialWidget::FinishForcedOnboardingStep() {
    // Must come before FinishStep: as long as the onboarding is active, SetOverlayActive ignores
    // calls, so the finishing step could not change the overlay.
    if (_level1Onboarding) _level1Onboarding->Deactivate();
    FinishStep();
    // With every block used up no drag can end the steps left, which would stay over the win.
    if (!HasLiveBlock()) FinishRemainingSteps();
}

bool CaptureCatTutorialWidget::HasLiveBlock() const {
    const auto* level = dynamic_cast<const CaptureCatModelContainer*>(ParamModel());
    // Without a model or a board the answer is false, which makes FinishForcedOnboardingStep end
    // the remaining steps as well.
    if (!level || !level->Board) return false;
    return std::ranges::any_of(level->Board->Blocks(), [](const auto& block) { return block && !block->IsGone(); });
}

void CaptureCatTutorialWidget::FinishRemainingSteps() {
    // A dynamic step does not advance when finished: stop there rather than loop.
    for (int index = CurrentStepIndex(); IsTutorialActive(); index = CurrentStepIndex()) {
        // index still holds the step from before this call: going from 2 to 3 the loop carries on,
        // staying at 2 it returns.
        FinishStep();
        if (CurrentStepIndex() == index) return;
    }
}

}  // namespace parlor::capturecat
