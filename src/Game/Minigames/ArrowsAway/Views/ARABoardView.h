#pragma once

#include "Framework/Vantor/Views/VTView.h"
#include "Game/Core/Views/IShowAnimationView.h"
#include "engine/core/Ref.h"

namespace parlor::arrowsaway {

class ARACameraWidget;
class ARALinesWidget;

// Puts the level on screen until the game widget takes over: sets the camera up from the grid
// and the HUD's bars, the lines from the grid, and plays the opening (the zoom-out with every
// line growing in). It sits after both widgets in the game view, so they are initialised first.
class ARABoardView : public VTView<>, public IShowAnimationView {
public:
    ARABoardView() { _receivesUpdates = false; }

    engine::Task<void> WaitForShowAnimation() override;

    engine::Ref<ARACameraWidget> _cameraWidget;
    engine::Ref<ARALinesWidget> _linesWidget;

protected:
    void Init(ContextBase& context) override;
};

}  // namespace parlor::arrowsaway
