#pragma once

#include <cstdint>

#include "Framework/Vantor/Views/VTView.h"
#include "Game/Core/Views/IShowAnimationView.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {
class CommandService;
}

namespace parlor::arrowsaway {

class ARACameraWidget;
class ARADotsWidget;
class ARAGameTutorialWidget;
class ARAGameTimerWidget;
class ARAGameManager;
class ARALineWidget;
class ARALinesWidget;
class ARASfxWidget;
class ARATutorialWidget;
class ARAUserTouchIndicatorWidget;
class ARAUserTouchWidget;

// Puts the level on screen until the game widget takes over: sets the camera up from the grid
// and the HUD's bars, the lines from the grid and the touch input over both, plays the opening
// (the zoom-out with every line growing in), then lets the player tap: a tapped line runs the
// tap command, flies off or bumps, and the last one away hands the win over. The first executed
// tap of a timed level starts its clock; a loss on attempts or time hands over to the play-on. It sits after the
// widgets in the game view, so they are initialised first.
class ARABoardView : public VTView<>, public IShowAnimationView {
public:
    ARABoardView() { _receivesUpdates = false; }

    engine::Task<void> WaitForShowAnimation() override;

    engine::Ref<ARACameraWidget> _cameraWidget;
    engine::Ref<ARALinesWidget> _linesWidget;
    engine::Ref<ARAUserTouchWidget> _touchWidget;
    engine::Ref<ARAUserTouchIndicatorWidget> _touchIndicatorWidget;
    engine::Ref<ARAGameTimerWidget> _timerWidget;
    engine::Ref<ARASfxWidget> _sfxWidget;
    engine::Ref<ARADotsWidget> _dotsWidget;
    engine::Ref<ARAGameTutorialWidget> _gameTutorialWidget;

protected:
    void Init(ContextBase& context) override;
    void Dispose() override;

private:
    void OnLineClicked(ARALineWidget* line);
    engine::Task<void> PlayLaunch(engine::Ref<ARALineWidget> line, bool won);
    engine::Task<void> ProceedLoss(bool outOfTime);
    void OnTimeOut();

    CommandService* _commandService = nullptr;
    ARAGameManager* _gameManager = nullptr;
    engine::Ref<ARATutorialWidget> _tutorialWidget;
    engine::ConnectionSet _lineClicks;
    engine::Connection _timeOut;
};

}  // namespace parlor::arrowsaway
