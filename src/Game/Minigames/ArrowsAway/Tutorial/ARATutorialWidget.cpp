#include "Game/Minigames/ArrowsAway/Tutorial/ARATutorialWidget.h"

#include <memory>

#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Minigames/ArrowsAway/Views/ARAUserTouchWidget.h"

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

}  // namespace parlor::arrowsaway
