#pragma once

#include "Game/Core/Views/GameViewBase.h"

namespace parlor::capturecat {

// The root view of a capture-cat level: the board's widgets live under it and end with their
// objects, so there is nothing to clean up.
class CaptureCatGameView : public GameViewBase {
public:
    static constexpr const char* TemplateKey = "CaptureCat/GameView";

    CaptureCatGameView() { _receivesUpdates = false; }
    void Cleanup() override {}
};

}  // namespace parlor::capturecat
