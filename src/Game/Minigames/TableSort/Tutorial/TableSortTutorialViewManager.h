#pragma once

#include "Game/Core/Tutorial/TutorialViewManagerBase.h"

namespace parlor::tablesort {

class GameBoardManager;

// Table sort's scripted tutorial: the bubble just above the top row, the hand on a step's cell
// (x, y: the board position).
class TableSortTutorialViewManager final : public TutorialViewManagerBase {
public:
    void Init(ContextBase& context) override;
    parlor::MiniGameType MiniGameType() const override { return MiniGameType::TableSort; }

protected:
    bool TryGetBubblePosition(BubbleTarget target, engine::Vector3& position) override;
    bool TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position, TutorialHighlightBounds& highlightBounds) override;

private:
    GameBoardManager* _boardManager = nullptr;
};

}  // namespace parlor::tablesort
