#pragma once

#include "Game/Minigames/TripleMatch/Views/ITRMTutorialWidget.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace parlor::triplematch {

class TRMGameWidget;

// Where the level tutorial's bubble goes: a floating bubble just above the field, a top or
// bottom one at the objectives (bubble id 2) or at the timer (any other id). No hand.
class TRMGameTutorialWidget : public engine::Component, public ITRMTutorialWidget {
public:
    static constexpr int ObjectivesBubbleId = 2;

    TRMGameTutorialWidget() { _receivesUpdates = false; }

    void Setup(TRMGameWidget* gameWidget) override { _gameWidget = gameWidget; }
    bool TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams) override;
    bool TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& handParams) override;
    TRMGameWidget* GameWidget() const { return _gameWidget; }

    engine::Vector3 _floatingBubbleOffset{0, 7, 0};
    engine::Vector3 _topBubbleOffsetForTimer{0, -160, 0};
    engine::Vector3 _topBubbleOffsetForObjectives{0, -300, 0};

private:
    TRMGameWidget* _gameWidget = nullptr;
};

}  // namespace parlor::triplematch
