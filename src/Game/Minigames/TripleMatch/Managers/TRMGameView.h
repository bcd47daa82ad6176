#pragma once

#include "Game/Core/Views/GameViewBase.h"

namespace parlor::triplematch {

// The root view of a triple-match level: the field and its widgets live in its template and end
// with their objects, so there is nothing to clean up.
class TRMGameView : public GameViewBase {
public:
    TRMGameView() { _receivesUpdates = false; }
    void Cleanup() override {}
};

}  // namespace parlor::triplematch
