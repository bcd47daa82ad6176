#include "Game/Minigames/ArrowsAway/Tutorial/ARATutorialWidget.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Minigames/ArrowsAway/Views/ARAUserTouchWidget.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"

namespace parlor::arrowsaway {

void ARATutorialWidget::Setup(const ARAModelContainer* model, IGameTutorialWidget* gameTutorialWidget) {
    auto params = std::make_shared<ARATutorialWidgetParam>();
    params->Model = model;
    params->GameTutorialWidget = gameTutorialWidget;
    SetParams(std::move(params));
}

std::optional<std::vector<TutorialStep>> ARATutorialWidget::ExtractStepsFromParams() const {
    // A step points at the grid and waits for a tap on it: without the board that draws the grid
    // and takes taps it could never finish, and a blocking one would lock the HUD's back button.
    if (!ParamGameTutorialWidget()) return std::nullopt;
    const auto* level = dynamic_cast<const ARAModelContainer*>(ParamModel());
    if (!level || !level->LevelData) return std::nullopt;
    return level->LevelData->TutorialSteps();
}

bool ARATutorialWidget::CheckClickAllowed(const Vector3Int& /*cell*/, const Vector3Int& /*target*/) const { return true; }

void ARATutorialWidget::SetTouchWidget(ARAUserTouchWidget* touchWidget) { _touchWidget = touchWidget; }

bool ARATutorialWidget::IsCurrentStep(DynamicTutorialType type) const {
    const TutorialStep* step = CurrentStep();
    return step && step->dynamicType == type;
}

void ARATutorialWidget::OnPinch() {
    if (IsCurrentStep(DynamicTutorialType::ARAPinch)) FinishStep();
}

void ARATutorialWidget::OnArrowInteracted() {
    if (!IsCurrentStep(DynamicTutorialType::ARAPinch)) return;
    if (++_arrowLaunchesDuringPinchStep >= AutoDismissPinchTutorialArrowCount) FinishStep();
}

void ARATutorialWidget::ArrowLaunched() {
    if (IsCurrentStep(DynamicTutorialType::None)) FinishStep();
}

void ARATutorialWidget::ProceedDynamicStep(DynamicTutorialType dynamicType) {
    TutorialWidgetBase::ProceedDynamicStep(dynamicType);
    if (dynamicType != DynamicTutorialType::ARAPinch) return;
    _arrowLaunchesDuringPinchStep = 0;
    if (ARAUserTouchWidget* touch = _touchWidget.Get()) touch->SetGesturesEnabled(true);
    FadeOutToNextStep();
}

bool ARATutorialWidget::TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams) {
    if (!TutorialWidgetBase::TryGetBubblePosition(info, bubbleParams)) return false;
    // The HUD's bars as it lays them out for this level (the tutorial bundle's row, a clock).
    float header = GameMenuScreen::TopOffset, footer = GameMenuScreen::BottomOffset;
    if (GameMenuScreenPresenter* hud = Context() ? Context()->TryGetService<GameMenuScreenPresenter>() : nullptr) hud->GetOffsets(header, footer);
    HangBubbleUnderPoint(info.bubbleTarget, bubbleParams, header, footer, BubbleMargin);
    return true;
}

}  // namespace parlor::arrowsaway
