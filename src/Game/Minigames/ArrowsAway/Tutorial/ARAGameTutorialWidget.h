#pragma once

#include <memory>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Tutorial/TutorialPlacement.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace parlor::arrowsaway {

class ARALinesWidget;

struct ARAGameTutorialWidgetParam {
    // The board's root, whose position is the grid's centre.
    engine::Ref<engine::GameObject> Board;
    engine::Ref<ARALinesWidget> LinesWidget;
};

// Where arrows away's tutorial puts its hand and bubble: the hand over the middle of the target
// arrow (a target row of 1 or more means the board itself, above its centre), the bubble below
// the board's centre.
class ARAGameTutorialWidget : public VTWidget<ARAGameTutorialWidgetParam>, public IGameTutorialWidget {
public:
    using Param = ARAGameTutorialWidgetParam;
    static constexpr float BubbleOffsetY = -10;
    static constexpr float BoardHandOffsetY = 5;

    void Setup(engine::GameObject* board, ARALinesWidget* linesWidget);

    bool TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams) override;
    // The target cell's x is an arrow id when its y is 0; a gone arrow has no place.
    bool TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& handParams) override;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}

private:
    engine::Vector3 BoardPosition() const;
};

}  // namespace parlor::arrowsaway
