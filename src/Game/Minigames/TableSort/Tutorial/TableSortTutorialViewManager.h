#pragma once

#include "Game/Core/Tutorial/TutorialViewManagerBase.h"

namespace parlor::tablesort {

class TableSortGameViewManager;

// Table sort's tutorial: the bubble one row above the top row, the hand on a step's cell
// (x, y: the board position), and the one-time explanations of boxes, dispensers and a nearly
// full panel.
class TableSortTutorialViewManager final : public TutorialViewManagerBase {
public:
    static constexpr float HighlightRise = 0.25f;
    static constexpr float HighlightWidth = 1.2f;
    static constexpr float HighlightHeight = 1.5f;
    // From the row over the board's top, up far enough that the bubble clears the top muffins.
    static constexpr float BubbleRise = 1.0f;

    void Init(ContextBase& context) override;
    parlor::MiniGameType MiniGameType() const override { return MiniGameType::TableSort; }

    bool TryGetBubblePosition(BubbleTarget target, engine::Vector3& position) override;
    bool TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position, TutorialHighlightBounds& highlightBounds) override;
    const std::vector<std::unique_ptr<TutorialHandlerBase>>& Handlers() const { return _tutorialHandlers; }

protected:
    // Box pop-up, box bubble, dispenser pop-up, dispenser bubble, low space.
    void CreateTutorialHandlers() override;

private:
    TableSortGameViewManager* _viewManager = nullptr;
};

}  // namespace parlor::tablesort
