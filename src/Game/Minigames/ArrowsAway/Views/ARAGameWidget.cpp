/*
 * Runs the board of a level: it wires the camera, lines, dots, touch input, tutorial and timer
 * together, plays the opening, and turns taps on lines into commands and animations. InitInternal
 * sets the parts up, and AnimateGameShow connects the line clicks once the opening has played. A
 * click goes through OnLineClickHandler to a tap command, whose result ProceedArrowTap shows as a
 * bump or a launch, leading on to the win or lose flow. These flows are coroutines that can
 * outlive the widget, so they hold weak references and test them after waiting before they touch
 * members again.
 */
#include "Game/Minigames/ArrowsAway/Views/ARAGameWidget.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Game/Core/Analytics/BoardTouchRecord.h"
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Boosters/ARABoosterConfirmationWidget.h"
#include "Game/Minigames/ArrowsAway/Boosters/ARAEraserBoosterResultHandler.h"
#include "Game/Minigames/ArrowsAway/Boosters/ARAMagicWandBoosterResultHandler.h"
#include "Game/Minigames/ArrowsAway/Commands/ARALoseLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAResetAttemptsCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAShowGridCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAWinLevelCommand.h"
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
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "Ui/Hud/GameMenuScreen.h"
#include "Utilities/AnimationFrameUtils.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::arrowsaway {

namespace {

// The sprite's alpha to `alpha` over `frames`, tied to the sprite's object.
engine::Tween FadeSprite(engine::SpriteRenderer& sprite, float alpha, int frames) {
    // The callbacks hold a reference instead of the sprite itself: once the sprite is gone, reads
    // give 0 and writes do nothing.
    engine::Ref<engine::SpriteRenderer> ref(&sprite);
    return engine::Tweens::To([ref] { return ref ? ref->GetColor().a : 0.0f; },
                              [ref](float value) {
                                  if (engine::SpriteRenderer* renderer = ref.Get()) {
                                      // The colour is read afresh on each write so that a tint
                                      // changed during the fade is kept and alpha alone moves.
                                      engine::Color color = renderer->GetColor();
                                      color.a = value;
                                      renderer->SetColor(color);
                                  }
                              },
                              alpha, AnimationFrameUtils::FramesToSeconds(frames))
        .SetEase(engine::Ease::OutSine)
        .SetLink(sprite.GetGameObject());
}

// A first step that points the hand at the board keeps the camera still until the tutorial's
// pinch step lets it move.
bool GesturesLockedByTutorial(const ARAModelContainer& container) {
    // The first step alone decides; a hand in a later step does not lock the camera. No level data
    // or an empty step list means no lock.
    if (!container.LevelData) return false;
    const auto& steps = container.LevelData->TutorialSteps();
    return steps && !steps->empty() && steps->front().enableHand;
}

// Gives null when there is no context or no config service, so callers must test the result.
const BoosterConfig* FindBooster(ContextBase* context, const SerializableGuid& id) {
    BoosterConfig* config = nullptr;
    if (auto* configs = context ? context->TryGetService<ConfigService>() : nullptr) configs->TryGetConfig(id.Value(), config);
    return config;
}

}  // namespace

void ARAGameWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

engine::Task<ARAGameWidget*> ARAGameWidget::InstantiateSetupAsync(Prefab<ARAGameWidget> prefab, IPrefabFactoryService& factory,
                                                                  engine::Vector3 position, engine::GameObject* parent) {
    return factory.InstantiateSetupAsync<ARAGameWidget>(std::move(prefab), position, parent, [](ARAGameWidget& widget) { widget.Setup(); });
}

// Looks up the services, then sets up the parts in order of dependence: the camera before the
// lines that take it, and both before the touch input. The model, its grid and config, the camera
// and the lines are required; without one of them the rest stays unset. Other parts are optional
// and skipped one by one.
void ARAGameWidget::InitInternal() {
    ContextBase& context = *Context;
    _modelContainer = context.TryGetService<ARAModelContainer>();
    _gameManager = context.TryGetService<ARAGameManager>();
    _tutorialWidget = context.TryGetService<ARATutorialWidget>();
    _hapticsService = context.TryGetService<IHapticsService>();
    _analyticsService = context.TryGetService<IAnalyticsService>();
    // Stays off until the opening animation has finished.
    _acceptsTaps = false;
    ARACameraWidget* camera = _cameraWidget.Get();
    ARALinesWidget* lines = _linesWidget.Get();
    if (!_modelContainer || !_modelContainer->Grid || !_modelContainer->Config || !camera || !lines) {
        ELog::LogError("[ARAGameWidget] no level or no board widgets to show it with");
        return;
    }
    const ARAModelContainer& container = *_modelContainer;
    const ARAConfig& config = *container.Config;
    // The fixed offsets serve when there is no menu; a presenter replaces them with its own, and
    // the camera frames the grid between the two.
    float top = GameMenuScreen::TopOffset, bottom = GameMenuScreen::BottomOffset;
    if (MenuPresenter) MenuPresenter->GetOffsets(top, bottom);
    camera->Setup(config.CameraConfig(), config.CameraViewConfig(), static_cast<float>(container.Grid->Width),
                  static_cast<float>(container.Grid->Height), top, bottom);
    // The lines first: the touch input hit-tests the lines they made.
    lines->Setup(container.Grid, &config, camera);
    if (ARADotsWidget* dots = _dotsWidget.Get()) dots->Setup(container.Grid, &config);
    if (ARAGameTutorialWidget* anchor = _gameTutorialWidget.Get()) anchor->Setup(GetGameObject().Parent(), lines);
    if (ARAUserTouchWidget* touch = _touchWidget.Get()) {
        std::weak_ptr<const ILevelModel> level;
        // The context gives a plain pointer, from which no weak reference can be made. The
        // manager's shared pointer is used instead, but just when it owns this same container;
        // otherwise the touch input gets an empty reference.
        if (_gameManager && _gameManager->ModelContainer().get() == &container) level = _gameManager->ModelContainer();
        touch->Setup(camera, _touchIndicatorWidget.Get(), lines, _tutorialWidget.Get(), config.CameraViewConfig(), container.Grid->Width,
                     container.Grid->Height, config.CellSize(), GesturesLockedByTutorial(container), level);
        if (ARATutorialWidget* tutorial = _tutorialWidget.Get()) tutorial->SetTouchWidget(touch);
    }
    if (ARABoosterConfirmationWidget* confirmation = _boosterConfirmationWidget.Get()) {
        confirmation->InitAbstract(context);
        confirmation->Setup(this);
    }
    if (ARAGameTimerWidget* timer = _gameTimerWidget.Get()) {
        timer->Setup(_modelContainer);
        // Dropping the old connection first keeps a repeated setup from handling one time-out
        // twice.
        _timeOut.Disconnect();
        _timeOut = timer->OnLevelTimerComplete().Connect([this] { OnLevelTimerExpired(); });
    }
    if (engine::SpriteRenderer* overlay = _overlay.Get()) {
        // The cover starts fully opaque to hide the board while it is being set up;
        // AnimateGameShow fades it out and switches it off.
        overlay->GetGameObject().SetActive(true);
        engine::Color color = overlay->GetColor();
        color.a = 1;
        overlay->SetColor(color);
    }
}

void ARAGameWidget::InitializeResultHandlers(CommandResultDispatcher& dispatcher) {
    // The reset reaches two places: the menu gets the new attempt count and the lines get the
    // arrows whose look has to change.
    dispatcher.Register<ARAResetAttemptsCommand::Result>([this](const ARAResetAttemptsCommand::Result& result, const CommandContext&) {
        if (MenuPresenter) MenuPresenter->ResetAttempts(result.Status.AttemptsCount);
        if (ARALinesWidget* lines = _linesWidget.Get()) lines->ResetAttempts(result.Status.ArrowsToUpdate);
    });
    dispatcher.Register<ARAShowGridCommandResult>([this](const ARAShowGridCommandResult&, const CommandContext&) {
        if (ARALinesWidget* lines = _linesWidget.Get()) lines->SetForceShowHelperLine(true);
    });
    dispatcher.Register<ARAHintCommand::Result>(
        [this](const ARAHintCommand::Result& result, const CommandContext&) { ApplyHintAsync(result).Forget(); });
    // Extra time reaches the level timer widget through its own handlers.
    dispatcher.Register(std::make_shared<ARAEraserBoosterResultHandler>(this));
    // The menu presenter is passed as it stands at this moment, so it has to be assigned before
    // the handlers are registered.
    dispatcher.Register(std::make_shared<ARAMagicWandBoosterResultHandler>(this, MenuPresenter));
}

// Drops the line clicks and the time-out connection, whose callbacks capture this widget, and
// kills the shake that may still be turning the board.
void ARAGameWidget::Dispose() {
    GameWidgetBase::Dispose();
    _lineClicks.clear();
    _timeOut.Disconnect();
    _shake.Kill();
    _acceptsTaps = false;
}

void ARAGameWidget::OnShow() {
    std::vector<engine::Task<void>> show;
    show.push_back(AnimateGameShow());
    _showAnimation.Track(std::move(show));
}

// Dimming fades in from clear, while undimming is immediate. The running fade is killed first,
// since it would otherwise go on writing its own alpha over the reset value.
void ARAGameWidget::SetPickDimmed(bool dimmed) {
    engine::SpriteRenderer* dim = _pickDim.Get();
    if (!dim) return;
    _pickDimFade.Kill();
    engine::Color color = dim->GetColor();
    color.a = 0;
    dim->SetColor(color);
    dim->GetGameObject().SetActive(dimmed);
    if (dimmed) _pickDimFade = FadeSprite(*dim, PickDimAlpha, PickDimFadeFrames);
}

// Plays the lines' entrance, the camera's zoom-out and the cover's fade together and opens the
// board to input when the longest has ended. The parts are copied into local references because
// the widget's members can't be read if it is destroyed during the wait.
engine::Task<void> ARAGameWidget::AnimateGameShow() {
    engine::Ref<ARAGameWidget> self(this);
    engine::Ref<ARACameraWidget> camera = _cameraWidget;
    engine::Ref<ARALinesWidget> lines = _linesWidget;
    engine::Ref<ARASfxWidget> sfx = _sfxWidget;
    engine::Ref<engine::SpriteRenderer> overlay = _overlay;
    if (sfx) sfx->PlayBuildingLevelSfx();
    std::vector<engine::Task<void>> opening;
    if (lines) opening.push_back(lines->AnimateGameShow());
    if (camera) opening.push_back(camera->AnimateZoomOut().AwaitCompletion());
    if (engine::SpriteRenderer* cover = overlay.Get()) opening.push_back(FadeSprite(*cover, 0.0f, OverlayFadeFrames).AwaitCompletion());
    co_await engine::WhenAll(std::move(opening));
    // Stands before the check on the widget so that the building sound is stopped even when the
    // widget went away during the opening.
    if (sfx) sfx->StopBuildingLevelSfx();
    if (!self) co_return;
    if (engine::SpriteRenderer* cover = overlay.Get()) cover->GetGameObject().SetActive(false);
    if (ARAUserTouchWidget* touch = _touchWidget.Get()) {
        // The zoom-out has changed the camera's size without the touch input, which therefore
        // takes over the current size before it is activated.
        touch->SyncToCurrentCameraSize();
        touch->Activate();
    }
    // Clicks are connected here and not in setup, so a line pressed during the opening starts
    // nothing. Clearing first avoids a double connection when the opening is played again.
    _lineClicks.clear();
    if (lines)
        for (ARALineWidget* line : lines->LineWidgets())
            _lineClicks.push_back({engine::Ref<ARALineWidget>(line), line->OnClicked().Connect([this](ARALineWidget* clicked, engine::Vector2 at) {
                                       OnLineClickHandler(clicked, at);
                                   })});
    _acceptsTaps = true;
}

// Passes a click through its gates in order: a waiting booster takes it first, then the tutorial
// may refuse it, and then the tap command decides. An executable tap runs and is animated from its
// result; one that can't run but reports a blocker gets the bump animation alone; anything else is
// ignored without feedback.
void ARAGameWidget::OnLineClickHandler(ARALineWidget* lineWidget, engine::Vector2 screenPosition) {
    if (!lineWidget || !CommandService) return;
    // While a booster waits for its arrow, every tap is the booster's.
    if (ARABoosterConfirmationWidget* confirmation = _boosterConfirmationWidget.Get();
        confirmation && confirmation->TryProceedWithConfirmation(lineWidget))
        return;
    const std::shared_ptr<ARAArrowModel> arrow = lineWidget->Arrow();
    if (!arrow) return;
    ARATutorialWidget* tutorial = _tutorialWidget.Get();
    if (tutorial) {
        // The tutorial takes a three-part key; arrows use the first part for their id and leave
        // the others 0.
        if (!tutorial->IsClickAllowed(Vector3Int{arrow->Id, 0, 0})) return;
        tutorial->OnArrowInteracted();
    }
    ARATapCommand& tap = ARATapCommandExtensions::GetARATapCommand(*CommandService, arrow->Id);
    engine::Ref<ARALineWidget> line(lineWidget);
    if (tap.CanExecute()) {
        // Reported before the command runs, so the recorded board state is the one the player
        // tapped and not the one after the arrow has gone.
        TrackArrowTouch(*arrow, GameElementTouched::Outcome::Completed, screenPosition);
        if (_analyticsService) _analyticsService->LevelInteractionDone(arrow->Position);
        tap.Execute([this, line](const ARATapCommand::Result& result, const CommandContext& context) {
            // A win or loss is not part of the tap's own result. It shows as a result of a command
            // run beneath the tap, so the command context is searched for either.
            const bool won = context.FirstDescendentResult<ARAWinLevelCommand::Result>() != nullptr;
            const bool lost = context.FirstDescendentResult<ARALoseLevelCommandResult>() != nullptr;
            ProceedArrowTap(result, won, lost, line).Forget();
        });
        return;
    }
    const auto status = tap.GetStatus();
    if (!status || !status->IsBlocked) return;
    TrackArrowTouch(*arrow, GameElementTouched::Outcome::Rejected, screenPosition);
    ProceedMistakenArrowTap(*status, line).Forget();
}

// Also sweeps out entries whose line no longer exists.
void ARAGameWidget::StopListening(const ARALineWidget& lineWidget) {
    std::erase_if(_lineClicks, [&](const LineClick& click) { return !click.Line || click.Line.Get() == &lineWidget; });
}

// Called for each executed tap; it starts nothing on an untimed level or once the model says the
// timer has started.
void ARAGameWidget::TryStartTimer() {
    ARAGameTimerWidget* timer = _gameTimerWidget.Get();
    if (!timer || !_modelContainer || !_modelContainer->IsTimeBasedLevel() || _modelContainer->HasTimerStarted()) return;
    timer->StartLevel();
}

// Shows an executed tap. A blocked arrow slides to the hit point, bumps its blocker, slides back
// and costs an attempt; a free one leaves the board. The result is taken by value since the
// coroutine outlives the command callback that supplied it.
engine::Task<void> ARAGameWidget::ProceedArrowTap(ARATapCommand::Result result, bool levelWon, bool levelLost,
                                                  engine::Ref<ARALineWidget> lineWidget) {
    engine::Ref<ARAGameWidget> self(this);
    // Fetched before the first wait, because the game object can't be asked for it once the widget
    // has been destroyed.
    const engine::CancellationToken cancellation = GetGameObject().GetCancellationTokenOnDestroy();
    TryStartTimer();
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemSelected);
    if (ARASfxWidget* sfx = _sfxWidget.Get()) sfx->PlaySwooshSfx();
    ARALineWidget* line = lineWidget.Get();
    if (!line) co_return;
    const ARATapCommandStatus& status = result.Status;
    if (status.IsBlocked) {
        // The points returned by the outward move are handed to MoveToInitialPosition below, which
        // needs them to bring the line back.
        std::vector<engine::Vector3> positions = co_await line->MoveToPosition(status.HitPosition);
        if (!self || !lineWidget) co_return;
        if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::WrongMove);
        if (ARASfxWidget* sfx = _sfxWidget.Get()) sfx->PlayArrowFailSfx();
        std::vector<engine::Task<void>> bump;
        lineWidget->AnimateArrowIsBlocked();
        if (ARALinesWidget* lines = _linesWidget.Get()) bump.push_back(lines->AnimateArrowIsBlocker(status.BlockerId));
        bump.push_back(lineWidget->MoveToInitialPosition(status.HitPosition, std::move(positions)));
        bump.push_back(RotateAttemptLost().AwaitCompletion());
        // The attempts are read from the model after the slide, not from the tap's result, so the
        // menu shows the count as it stands when the bump is seen.
        if (MenuPresenter && _modelContainer) MenuPresenter->LoseAttempt(_modelContainer->AttemptsLeft);
        co_await engine::WhenAll(std::move(bump));
        if (!self || cancellation.IsCancellationRequested()) co_return;
        // The lose flow waits until the bump, the shake and the return have finished, so the
        // player sees what cost the last attempt.
        if (levelLost) co_await ProceedLose(MiniGameFailReason::OutOfAttempts);
        co_return;
    }
    // Out of the lines widget the touch input never presses it again.
    StopListening(*line);
    if (ARATutorialWidget* tutorial = _tutorialWidget.Get()) tutorial->ArrowLaunched();
    if (ARALinesWidget* lines = _linesWidget.Get()) {
        // Launching an arrow ends the forced helper lines that the show-grid result switched on.
        lines->SetForceShowHelperLine(false);
        lines->RemoveWidget(*line);
    }
    // The launch is held as a task instead of being awaited here, because on a win the camera's
    // return and the dots' ripple are started before it is waited for.
    engine::Task<void> launch = line->AnimateLaunch();
    // Cancellation means the board went away during the animation; that is an ordinary end, so it
    // is swallowed here. Other exceptions pass on.
    try {
        co_await ProceedWithArrowRemoved(lineWidget, std::move(launch), levelWon, cancellation);
    } catch (const engine::OperationCanceledException&) {
    }
}

// Finishes a launch. Without a win it waits for the animation and destroys the line. With one it
// stops the timer, brings the camera back, starts the ripple, and reports the win after both
// launch and ripple are done.
engine::Task<void> ARAGameWidget::ProceedWithArrowRemoved(engine::Ref<ARALineWidget> lineWidget, engine::Task<void> animation, bool levelWon,
                                                          engine::CancellationToken cancellation) {
    engine::Ref<ARAGameWidget> self(this);
    // Has to run after each wait and before the next use of a member. It throws instead of
    // returning so that one call leaves the whole coroutine; ProceedArrowTap catches it.
    const auto ensureAlive = [&] {
        if (!self || cancellation.IsCancellationRequested()) throw engine::OperationCanceledException();
    };
    if (!levelWon) {
        co_await animation;
        ensureAlive();
        // The line has already left the lines widget's list, but its object must last until the
        // launch animation is over.
        if (ARALinesWidget* lines = _linesWidget.Get())
            if (ARALineWidget* line = lineWidget.Get()) lines->DestroyWidget(*line);
        co_return;
    }
    // Stopped ahead of the finishing animations so that their length doesn't run down the clock.
    if (ARAGameTimerWidget* timer = _gameTimerWidget.Get()) timer->Stop();
    if (ARAUserTouchWidget* touch = _touchWidget.Get()) co_await touch->AnimateToInitialPosition();
    ensureAlive();
    // Without dots a completed task stands in, so the wait further down needs no special case.
    engine::Task<void> ripple = _dotsWidget ? _dotsWidget->AnimateDotsOnFinish() : engine::Task<void>::CompletedTask();
    if (ARASfxWidget* sfx = _sfxWidget.Get()) sfx->PlayLevelCompleteSfx();
    co_await animation;
    ensureAlive();
    if (ARALinesWidget* lines = _linesWidget.Get())
        if (ARALineWidget* line = lineWidget.Get()) lines->DestroyWidget(*line);
    co_await ripple;
    ensureAlive();
    // Comes last, when launch and ripple have played out, so the win flow doesn't cut them short.
    if (_gameManager) _gameManager->TriggerWin();
}

// Shows a tap whose command could not execute: the arrow bumps and returns as in ProceedArrowTap,
// but no attempt is taken in the menu, the board doesn't shake and the timer isn't started.
// Nothing touches the widget after the last wait, so no check follows it.
engine::Task<void> ARAGameWidget::ProceedMistakenArrowTap(ARATapCommandStatus status, engine::Ref<ARALineWidget> lineWidget) {
    if (ARASfxWidget* sfx = _sfxWidget.Get()) {
        sfx->PlaySwooshSfx();
        sfx->PlayArrowFailSfx();
    }
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemSelected);
    ARALineWidget* line = lineWidget.Get();
    if (!line) co_return;
    engine::Ref<ARAGameWidget> self(this);
    std::vector<engine::Vector3> positions = co_await line->MoveToPosition(status.HitPosition);
    if (!self || !lineWidget) co_return;
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::WrongMove);
    std::vector<engine::Task<void>> bump;
    if (ARALinesWidget* lines = _linesWidget.Get()) bump.push_back(lines->AnimateArrowIsBlocker(status.BlockerId));
    bump.push_back(lineWidget->MoveToInitialPosition(status.HitPosition, std::move(positions)));
    co_await engine::WhenAll(std::move(bump));
}

// Turns the shake root, or the whole widget if there is none, through the angles one after
// another; four angles of 3 frames each would take 12 frames. A shake still running is killed
// first, since two would fight over the same rotation.
engine::Sequence ARAGameWidget::RotateAttemptLost() {
    engine::GameObject* root = _shakeRoot.Get() ? _shakeRoot.Get() : &GetGameObject();
    _shake.Kill();
    engine::Transform& transform = root->GetTransform();
    engine::Sequence shake = engine::Tweens::Sequence();
    for (float angle : ShakeAngles) shake.Append(engine::Tweens::RotateLocal(transform, angle, AnimationFrameUtils::FramesToSeconds(ShakeStepFrames)));
    shake.SetLink(*root);
    // Kept so that the next lost attempt or Dispose can kill it.
    _shake = shake;
    return shake;
}

// Hands the loss to the game manager and acts on the answer: true ends the level and stops the
// clock, false means the player plays on and the clock is released.
engine::Task<void> ARAGameWidget::ProceedLose(MiniGameFailReason reason) {
    engine::Ref<ARAGameWidget> self(this);
    if (!_gameManager) co_return;
    engine::Ref<ARAGameTimerWidget> timer = _gameTimerWidget;
    // Running out of attempts can happen with time left, so the clock is held while the lose flow
    // is open. On a time-out there is nothing left to count.
    if (reason == MiniGameFailReason::OutOfAttempts)
        if (ARAGameTimerWidget* clock = timer.Get()) clock->Pause();
    const bool lost = co_await _gameManager->ProceedLose(reason);
    if (!self) co_return;
    ARAGameTimerWidget* clock = timer.Get();
    if (!clock) co_return;
    if (lost)
        clock->Stop();
    else
        clock->ContinueAfterPlayOn();
}

// A tap brings its loss along as a result beneath its own command, but a time-out has no tap, so
// the lose command is run here before the flow is shown. If the command can't execute, the
// time-out is ignored.
void ARAGameWidget::OnLevelTimerExpired() {
    if (!CommandService) return;
    ARALoseLevelCommand& lose = ARALoseLevelCommandExtensions::GetARALoseLevelCommand(*CommandService);
    if (!lose.CanExecute()) return;
    lose.Execute();
    ProceedLose(MiniGameFailReason::OutOfTime).Forget();
}

// The menu's part is awaited before the hint appears on the arrow, and the booster is finished
// afterwards. A missing booster config or menu skips those two steps, but the arrow still gets its
// hint.
engine::Task<void> ARAGameWidget::ApplyHintAsync(ARAHintCommand::Result result) {
    const BoosterConfig* hint = FindBooster(Context, BoosterConfigConstants::Booster_Hint);
    engine::Ref<ARAGameWidget> self(this);
    GameMenuScreenPresenter* menu = MenuPresenter;
    if (hint && menu) co_await menu->ApplyBooster(*hint, result, true);
    if (!self) co_return;
    if (ARALinesWidget* lines = _linesWidget.Get()) lines->ApplyHintOnArrow(result.Status.ArrowToUpdate);
    if (hint && menu) co_await menu->FinishBooster(*hint, true);
}

std::string ARAGameWidget::SerializeBoardState() const { return _modelContainer ? SerializeBoardState(*_modelContainer) : std::string(); }

// Writes the board as compact JSON with keys in the order they are set here. An arrow with id 3 at
// column 2, row 4, pointing along positive y becomes id 3, x 2, y 4, dx 0, dy 1. Empty arrow slots
// are left out, and without a grid the sizes are 0 and the list is empty.
std::string ARAGameWidget::SerializeBoardState(const ARAModelContainer& container) {
    nlohmann::ordered_json board;
    board["grid_w"] = container.Grid ? container.Grid->Width : 0;
    board["grid_h"] = container.Grid ? container.Grid->Height : 0;
    board["attempts_left"] = container.AttemptsLeft;
    nlohmann::ordered_json arrows = nlohmann::ordered_json::array();
    if (container.Grid)
        for (const auto& arrow : container.Grid->Arrows()) {
            if (!arrow) continue;
            nlohmann::ordered_json entry;
            entry["id"] = arrow->Id;
            entry["x"] = arrow->Position.x;
            entry["y"] = arrow->Position.y;
            entry["dx"] = arrow->Direction.x;
            entry["dy"] = arrow->Direction.y;
            arrows.push_back(std::move(entry));
        }
    board["arrows"] = std::move(arrows);
    return board.dump();
}

void ARAGameWidget::TrackArrowTouch(const ARAArrowModel& arrow, GameElementTouched::Outcome outcome, engine::Vector2 screenPosition) {
    if (!_modelContainer) return;
    // Counted even when there is no analytics service, so the number follows the taps and not the
    // reports sent.
    ++_modelContainer->TouchNumber;
    if (!_analyticsService) return;
    // The report is the tap's witness, never its judge: whatever goes wrong with it, the tap runs.
    try {
        GameElementTouched record = BoardTouchRecord::Build(
            GetGameObject().GetEngine(), _modelContainer->TouchNumber, outcome,
            _modelContainer->LevelData ? _modelContainer->LevelData->LevelGuid().ToString('D') : std::string(), MiniGameType::ArrowsAway,
            arrow.Position);
        record.ScreenX = screenPosition.x;
        record.ScreenY = screenPosition.y;
        std::string board = SerializeBoardState();
        // A state over the limit is dropped whole, since JSON cut short could not be parsed; one
        // exactly at the limit is still sent. The rest of the record goes out either way.
        if (board.size() > BoardStateMaxLength)
            ELog::LogWarning("[ARAGameWidget] the board state of " + std::to_string(board.size()) +
                             " characters is over the touch record's limit and is left out");
        else
            record.BoardState = std::move(board);
        _analyticsService->TrackEvent(record);
    } catch (const std::exception& error) {
        ELog::LogError(std::string("[ARAGameWidget] a tap's touch report failed: ") + error.what());
    }
}

}  // namespace parlor::arrowsaway
