#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Tutorial/TutorialPlacement.h"
#include "engine/core/Ref.h"

namespace parlor::capturecat {

class CtcBoardLayoutWidget;

struct CaptureCatGameTutorialWidgetParam {
    engine::Ref<CtcBoardLayoutWidget> Board;
};

// Where capture cat's tutorial puts its bubble and hand: the bubble half a cell under the bottom
// row's middle, the hand on the block whose id is the target's x.
class CaptureCatGameTutorialWidget : public VTWidget<CaptureCatGameTutorialWidgetParam>, public IGameTutorialWidget {
public:
    using Param = CaptureCatGameTutorialWidgetParam;
    static constexpr float BubbleOffsetY = -0.5f;

    void Setup(CtcBoardLayoutWidget* board);
    CtcBoardLayoutWidget* Board() const;

    bool TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams) override;
    // A target x that names no block, or a block no longer on the board, gives no hand.
    bool TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& handParams) override;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}
};

}  // namespace parlor::capturecat
