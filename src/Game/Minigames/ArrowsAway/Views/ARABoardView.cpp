/*
 * Connects the level's model with the widgets that show it and drives play from the opening to a
 * win or loss. Init hands the grid and config to the widgets, WaitForShowAnimation plays the
 * opening and then connects the line taps, and OnLineClicked takes a tap past the tutorial, if
 * there is one, to the tap command. A launch goes on to PlayLaunch, which reports a win after the
 * closing animations; a failed level or a time-out goes to ProceedLoss. The coroutines may outlive
 * the view or its widgets, so they hold Refs and test them again after waiting.
 */
#include "Game/Minigames/ArrowsAway/Views/ARABoardView.h"

#include <memory>
#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Commands/ARALoseLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARATapCommand.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAConfig.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Minigames/ArrowsAway/Managers/ARAGameManager.h"
#include "Game/Minigames/ArrowsAway/Tutorial/ARAGameTutorialWidget.h"
#include "Game/Minigames/ArrowsAway/Tutorial/ARATutorialWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARACameraWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARADotsWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARAGameTimerWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALineWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARALinesWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARASfxWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARAUserTouchIndicatorWidget.h"
#include "Game/Minigames/ArrowsAway/Views/ARAUserTouchWidget.h"
#include "Services/CommandService/CommandService.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"

namespace parlor::arrowsaway {

namespace {

// A first step that points the hand at the board keeps the camera still until the tutorial's
// pinch step lets it move.
bool GesturesLockedByTutorial(const ARAModelContainer& container) {
    if (!container.LevelData) return false;
    const auto& steps = container.LevelData->TutorialSteps();
    // Just the first step counts: a hand in a later step does not lock the gestures, and a level
    // without steps starts with them free.
    return steps && !steps->empty() && steps->front().enableHand;
}

}  // namespace

void ARABoardView::Init(ContextBase& context) {
    _commandService = context.TryGetService<CommandService>();
    _gameManager = context.TryGetService<ARAGameManager>();
    _tutorialWidget = context.TryGetService<ARATutorialWidget>();
    auto* container = context.TryGetService<ARAModelContainer>();
    ARACameraWidget* camera = _cameraWidget.Get();
    ARALinesWidget* lines = _linesWidget.Get();
    // Tested before any Setup call, so a missing level, camera or lines widget leaves every widget
    // untouched. The dots, tutorial anchor, touch and timer are optional and are checked one by
    // one below.
    if (!container || !container->Grid || !container->Config || !camera || !lines) {
        ELog::LogError("[ARABoardView] no level or no board widgets to show it with");
        return;
    }
    // The HUD's fixed offsets stand in when no presenter is there to report the bars as laid out.
    float top = GameMenuScreen::TopOffset, bottom = GameMenuScreen::BottomOffset;
    if (auto* menu = context.TryGetService<GameMenuScreenPresenter>()) menu->GetOffsets(top, bottom);
    const ARAConfig& config = *container->Config;
    camera->Setup(config.CameraConfig(), config.CameraViewConfig(), static_cast<float>(container->Grid->Width),
                  static_cast<float>(container->Grid->Height), top, bottom);
    lines->Setup(container->Grid, &config, camera);
    if (ARADotsWidget* dots = _dotsWidget.Get()) dots->Setup(container->Grid, &config);
    // This view's parent object serves as the board root from which the hand and bubble are
    // placed.
    if (ARAGameTutorialWidget* anchor = _gameTutorialWidget.Get()) anchor->Setup(GetGameObject().Parent(), lines);
    if (ARAUserTouchWidget* touch = _touchWidget.Get()) {
        std::weak_ptr<const ILevelModel> level;
        // The level is passed on only if the manager runs the same container this view shows;
        // otherwise the weak pointer stays empty.
        if (_gameManager && _gameManager->ModelContainer().get() == container) level = _gameManager->ModelContainer();
        touch->Setup(camera, _touchIndicatorWidget.Get(), lines, _tutorialWidget.Get(), config.CameraViewConfig(), container->Grid->Width,
                     container->Grid->Height, config.CellSize(), GesturesLockedByTutorial(*container), level);
        if (ARATutorialWidget* tutorial = _tutorialWidget.Get()) tutorial->SetTouchWidget(touch);
    }
    if (ARAGameTimerWidget* timer = _timerWidget.Get()) {
        timer->Setup(container);
        _timeOut = timer->OnLevelTimerComplete().Connect([this] { OnTimeOut(); });
    }
}

// The click and time-out handlers capture a bare this, so both must be cut here or a later signal
// would call into a dead view.
void ARABoardView::Dispose() {
    VTView::Dispose();
    _lineClicks.Clear();
    _timeOut.Disconnect();
}

engine::Task<void> ARABoardView::WaitForShowAnimation() {
    // Copied into the coroutine's frame before the first wait, because members can't be read
    // afterwards if the view has gone.
    engine::Ref<ARABoardView> self(this);
    engine::Ref<ARACameraWidget> camera = _cameraWidget;
    engine::Ref<ARALinesWidget> lines = _linesWidget;
    engine::Ref<ARASfxWidget> sfx = _sfxWidget;
    if (sfx) sfx->PlayBuildingLevelSfx();
    std::vector<engine::Task<void>> opening;
    if (camera) opening.push_back(camera->AnimateZoomOut().AwaitCompletion());
    if (lines) opening.push_back(lines->AnimateGameShow());
    // The zoom and the growing lines run side by side, and the wait lasts until both are done.
    co_await engine::WhenAll(std::move(opening));
    // Stopped before the test for a live view, so the looped hum ends even if the view went away
    // during the opening.
    if (sfx) sfx->StopBuildingLevelSfx();
    if (!self || !lines) co_return;
    // Taps are connected after the opening, so lines still growing in can't be launched from here.
    // Clearing first keeps a second run from handling one tap twice.
    _lineClicks.Clear();
    for (ARALineWidget* line : lines->LineWidgets())
        _lineClicks.Add(line->OnClicked().Connect([this](ARALineWidget* clicked, engine::Vector2) { OnLineClicked(clicked); }));
    if (ARAUserTouchWidget* touch = _touchWidget.Get()) {
        touch->SyncToCurrentCameraSize();
        touch->Activate();
    }
}

void ARABoardView::OnLineClicked(ARALineWidget* line) {
    if (!line || !line->Arrow() || !_commandService) return;
    const std::int32_t arrowId = line->Arrow()->Id;
    ARATutorialWidget* tutorial = _tutorialWidget.Get();
    if (tutorial) {
        // The tutorial addresses an arrow as a cell with the id in x and 0 in y; a y of 1 or more
        // would mean the board.
        if (!tutorial->IsClickAllowed(Vector3Int{arrowId, 0, 0})) return;
        tutorial->OnArrowInteracted();
    }
    ARATapCommand& tap = ARATapCommandExtensions::GetARATapCommand(*_commandService, arrowId);
    ARASfxWidget* sfx = _sfxWidget.Get();
    // A refused tap neither executes nor starts the clock, but an arrow reported as blocked still
    // bumps and sounds, so the player gets an answer.
    if (!tap.CanExecute()) {
        const auto status = tap.GetStatus();
        if (status && status->IsBlocked) {
            line->AnimateArrowIsBlocked();
            if (sfx) {
                sfx->PlaySwooshSfx();
                sfx->PlayArrowFailSfx();
            }
        }
        return;
    }
    // Started ahead of the command and whatever its outcome, so a first tap that ends in a bump
    // sets the clock going too.
    if (ARAGameTimerWidget* timer = _timerWidget.Get()) timer->StartLevel();
    tap.Execute();
    if (sfx) sfx->PlaySwooshSfx();
    // Read after Execute, since this status decides between the bump and the launch.
    const auto status = tap.GetStatus();
    if (status && status->IsBlocked) {
        line->AnimateArrowIsBlocked();
        if (sfx) sfx->PlayArrowFailSfx();
        const ILevelModel* level = _gameManager ? _gameManager->LevelModel() : nullptr;
        if (level && level->IsLevelFailed()) ProceedLoss(false).Forget();
        return;
    }
    if (tutorial) tutorial->ArrowLaunched();
    const ILevelModel* level = _gameManager ? _gameManager->LevelModel() : nullptr;
    // Whether the level is solved is settled at the tap, not after the flight. If the last two
    // arrows fly at once, the first carries false and the second carries the win.
    PlayLaunch(engine::Ref<ARALineWidget>(line), level && level->IsLevelSolved()).Forget();
}

engine::Task<void> ARABoardView::PlayLaunch(engine::Ref<ARALineWidget> line, bool won) {
    engine::Ref<ARABoardView> self(this);
    engine::Ref<ARALinesWidget> lines = _linesWidget;
    // The line leaves the lines widget before it flies and is destroyed once the flight is over,
    // as the animation still needs it.
    if (ARALinesWidget* owner = lines.Get())
        if (ARALineWidget* widget = line.Get()) owner->RemoveWidget(*widget);
    if (ARALineWidget* widget = line.Get()) co_await widget->AnimateLaunch();
    if (ARALinesWidget* owner = lines.Get())
        if (ARALineWidget* widget = line.Get()) owner->DestroyWidget(*widget);
    // The line is cleaned up above even without a view; the win sequence goes on only with one.
    if (!self || !won) co_return;
    if (ARAUserTouchWidget* touch = _touchWidget.Get()) co_await touch->AnimateToInitialPosition();
    if (!self) co_return;
    if (ARASfxWidget* sfx = _sfxWidget.Get()) sfx->PlayLevelCompleteSfx();
    if (ARADotsWidget* dots = _dotsWidget.Get()) co_await dots->AnimateDotsOnFinish();
    if (self && _gameManager) _gameManager->TriggerWin();
}

void ARABoardView::OnTimeOut() {
    if (!_commandService) return;
    ARALoseLevelCommand& lose = ARALoseLevelCommandExtensions::GetARALoseLevelCommand(*_commandService);
    // The command can refuse the loss, and then the time-out has no effect.
    if (!lose.CanExecute()) return;
    lose.Execute();
    ProceedLoss(true).Forget();
}

engine::Task<void> ARABoardView::ProceedLoss(bool outOfTime) {
    engine::Ref<ARABoardView> self(this);
    if (!_gameManager) co_return;
    // The result is true when the loss stands and false when play goes on; the clock is stopped or
    // resumed to match, after a loss on attempts as well.
    const bool lost = co_await _gameManager->ProceedLose(outOfTime ? MiniGameFailReason::OutOfTime : MiniGameFailReason::OutOfAttempts);
    if (!self) co_return;
    ARAGameTimerWidget* timer = _timerWidget.Get();
    if (!timer) co_return;
    if (lost)
        timer->Stop();
    else
        timer->ContinueAfterPlayOn();
}

}  // namespace parlor::arrowsaway
