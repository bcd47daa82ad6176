#pragma once

#include "Game/Core/Tutorial/TutorialViewManagerBase.h"

namespace parlor::tilesort {

class TileSortGameViewManager;

// Tile sort's scripted tutorial: the hand over the top tile of a step's cell (x, y), the bubble
// at the origin.
class TileSortTutorialViewManager final : public TutorialViewManagerBase {
public:
    // Below the hand's point and around the tile, so the highlight frames the stone.
    static constexpr float HighlightDrop = 0.17f;
    static constexpr float HighlightWidth = 2;
    static constexpr float HighlightHeight = 2.17f;
    // The bubble's centre above the tray's top edge.
    static constexpr float BubbleRise = 2.2f;

    void Init(ContextBase& context) override;
    parlor::MiniGameType MiniGameType() const override { return MiniGameType::TileSort; }

    // The hand's column and row: a step's third component is the tile's layer, which a tap on the
    // tile at that cell need not name.
    bool CheckClickAllowed(const Vector3Int& cell, const Vector3Int& target) const override;

    bool TryGetBubblePosition(BubbleTarget target, engine::Vector3& position) override;
    bool TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position, TutorialHighlightBounds& highlightBounds) override;

private:
    TileSortGameViewManager* _viewManager = nullptr;
};

}  // namespace parlor::tilesort
