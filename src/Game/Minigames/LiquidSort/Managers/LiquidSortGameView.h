#pragma once

#include "Game/Core/Views/GameViewBase.h"

namespace parlor::liquidsort {

// The root view of a liquid-sort level: the board and its widgets live in its template. Its
// widgets end with their objects, so there is nothing to clean up.
class LiquidSortGameView : public GameViewBase {
public:
    LiquidSortGameView() { _receivesUpdates = false; }
    void Cleanup() override {}
};

}  // namespace parlor::liquidsort
