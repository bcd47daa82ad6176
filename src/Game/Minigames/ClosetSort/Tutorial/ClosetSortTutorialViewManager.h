#pragma once

#include "Game/Core/Tutorial/TutorialViewManagerBase.h"

namespace parlor::closetsort {

class ClosetSortGameViewManager;

// Closet sort's scripted tutorial: the bubble at the first shelf, the hand at a step's cell
// (x, y: the shelf's grid position, z: the cell).
class ClosetSortTutorialViewManager final : public TutorialViewManagerBase {
public:
    void Init(ContextBase& context) override;
    parlor::MiniGameType MiniGameType() const override { return MiniGameType::ClosetSort; }

protected:
    bool TryGetBubblePosition(BubbleTarget target, engine::Vector3& position) override;
    bool TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position, TutorialHighlightBounds& highlightBounds) override;

private:
    ClosetSortGameViewManager* _viewManager = nullptr;
};

}  // namespace parlor::closetsort
