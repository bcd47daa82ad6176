#pragma once

#include "Game/Core/Views/GameViewBase.h"

namespace parlor::columnsortext {

// The root view of a level of the extended column sort: the board and its widgets live in its
// template and end with their objects, so there is nothing to clean up.
class ColumnSortExtGameView : public GameViewBase {
public:
    ColumnSortExtGameView() { _receivesUpdates = false; }
    void Cleanup() override {}
};

}  // namespace parlor::columnsortext
