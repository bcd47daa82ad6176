#pragma once

#include <cstdint>

#include "Game/Core/Tutorial/TutorialHighlightBounds.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "engine/core/Math.h"

namespace parlor {

// Which bubble placement a step asks the game for.
struct BubbleInfo {
    BubbleTarget bubbleTarget = BubbleTarget::Float;
    std::int32_t bubbleId = 0;
};

// The game's bubble placement: a world point for Float, an anchored offset for Top and Bottom.
struct TutorialBubbleParams {
    engine::Vector3 Position;
    // Show the bubble's tappable overlay.
    bool EnableOverlay = false;
};

// The game's hand placement and the box its overlay leaves uncovered.
struct TutorialHandParams {
    engine::Vector3 Position;
    TutorialHighlightBounds HighlightBounds;
    // Show the darkening overlay with its hole.
    bool EnableOverlay = false;
};

// A game's provider of bubble and hand placements; false means no placement.
class IGameTutorialWidget {
public:
    virtual ~IGameTutorialWidget() = default;
    virtual bool TryGetBubblePosition(const BubbleInfo& info, TutorialBubbleParams& bubbleParams) = 0;
    virtual bool TryGetHandPosition(const Vector3Int& cell, TutorialHandParams& handParams) = 0;
};

}  // namespace parlor
