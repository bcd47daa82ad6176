#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Tutorial/TutorialWidgetBase.h"
#include "Game/Minigames/ArrowsAway/Tutorial/ARATutorialWidgetParam.h"
#include "engine/core/Ref.h"

namespace parlor::arrowsaway {

class ARAModelContainer;
class ARAUserTouchWidget;

// Arrows away's tutorial: the scripted steps of the level being played, once a board answers for
// their places (none before). Every arrow may be tapped in any step; an ordinary step ends when
// a tap launches an arrow, the pinch step at the first pinch or after a few taps on arrows, and
// only its own end turns the camera's gestures on.
class ARATutorialWidget : public TutorialWidgetBase<ARATutorialWidgetParam> {
public:
    static constexpr const char* Namespace = "ArrowsAway";

    static constexpr int AutoDismissPinchTutorialArrowCount = 2;

    void Setup(const ARAModelContainer* model, IGameTutorialWidget* gameTutorialWidget);
    // Whose gestures the end of the pinch step turns on.
    void SetTouchWidget(ARAUserTouchWidget* touchWidget);

    // A pinch step of the fingers past the touch threshold, whether or not it zoomed.
    void OnPinch();
    // A tap on an arrow the tutorial let through, before the tap runs, launched or blocked.
    void OnArrowInteracted();
    // A tap launched an arrow.
    void ArrowLaunched();
    int ArrowLaunchesDuringPinchStep() const { return _arrowLaunchesDuringPinchStep; }

protected:
    std::string TutorialNamespace() const override { return Namespace; }
    std::optional<std::vector<TutorialStep>> ExtractStepsFromParams() const override;
    bool CheckClickAllowed(const Vector3Int& cell, const Vector3Int& target) const override;
    void ProceedDynamicStep(DynamicTutorialType dynamicType) override;
    // The anchor is a world point under the board. A bubble hung from the top or the bottom of
    // its parent takes an offset there instead: its top at that point, between the HUD's header
    // and its booster bar, so it covers neither nor the arrows above it.
    bool TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams) override;

public:
    static constexpr float BubbleMargin = 16;

private:
    bool IsCurrentStep(DynamicTutorialType type) const;

    engine::Ref<ARAUserTouchWidget> _touchWidget;
    int _arrowLaunchesDuringPinchStep = 0;
};

}  // namespace parlor::arrowsaway
