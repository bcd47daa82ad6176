#pragma once

#include "Game/Core/Views/GameViewBase.h"

namespace parlor::arrowsaway {

// The root view of an arrows-away level; the grid's widgets will live under it and end with
// their objects, so there is nothing to clean up.
class ARAGameView : public GameViewBase {
public:
    static constexpr const char* TemplateKey = "ArrowsAway/GameView";

    ARAGameView() { _receivesUpdates = false; }
    void Cleanup() override {}
};

}  // namespace parlor::arrowsaway
