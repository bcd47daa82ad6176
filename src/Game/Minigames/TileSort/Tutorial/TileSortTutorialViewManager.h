#pragma once

#include "Game/Core/Tutorial/TutorialViewManagerBase.h"

namespace parlor::tilesort {

class TileSortGameViewManager;

// Tile sort's scripted tutorial: the hand over a step's tile (x, y: the tile's cell), the bubble
// above the board.
class TileSortTutorialViewManager final : public TutorialViewManagerBase {
public:
    // World units from the top row's centres to the bubble's anchor.
    static constexpr float BubbleLift = 2.6f;

    void Init(ContextBase& context) override;
    parlor::MiniGameType MiniGameType() const override { return MiniGameType::TileSort; }

    // The hand's column and row: a step's third component is the tile's layer, which a tap on the
    // tile at that cell need not name.
    bool CheckClickAllowed(const Vector3Int& cell, const Vector3Int& target) const override;

protected:
    bool TryGetBubblePosition(BubbleTarget target, engine::Vector3& position) override;
    bool TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position, TutorialHighlightBounds& highlightBounds) override;

private:
    TileSortGameViewManager* _viewManager = nullptr;
};

}  // namespace parlor::tilesort
