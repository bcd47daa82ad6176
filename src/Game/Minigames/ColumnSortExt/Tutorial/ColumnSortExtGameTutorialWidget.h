#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/Tutorial/TutorialPlacement.h"
#include "engine/core/Ref.h"

namespace parlor::columnsortext {

class ColumnSortExtGameWidget;

struct ColumnSortExtGameTutorialWidgetParam {
    engine::Ref<ColumnSortExtGameWidget> GameViewWidget;
};

// Where the tutorial puts its hand and bubble: the hand at the foot of a rod with the rod left
// uncovered, the bubble above the first rod's platform.
class ColumnSortExtGameTutorialWidget : public VTWidget<ColumnSortExtGameTutorialWidgetParam>, public IGameTutorialWidget {
public:
    using Param = ColumnSortExtGameTutorialWidgetParam;
    // Half the width the overlay leaves open around a rod.
    static constexpr float HighlightHalfWidth = 0.55f;

    void Setup(ColumnSortExtGameWidget* gameViewWidget);

    bool TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams) override;
    bool TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& handParams) override;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}
};

}  // namespace parlor::columnsortext
