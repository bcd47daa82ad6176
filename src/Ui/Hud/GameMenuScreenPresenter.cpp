/*
 * Connects the mini-games to the HUD view: it gathers level data for the view, forwards attempt,
 * visibility and margin calls to it, and turns the HUD's button taps into popups. Booster flows
 * run through one shared lock count, raised when a confirmation or overlay starts and lowered when
 * it ends, so each start needs its matching end. The asynchronous helpers take the lock, the
 * signal and weak references by value instead of `this`, and can therefore finish after the
 * presenter is gone. An ended mini-game cuts through these pairs by finishing the overlays and
 * resetting the lock.
 */
#include "Ui/Hud/GameMenuScreenPresenter.h"

#include <exception>
#include <functional>

#include "Commands/AreYouSurePopUpCommand.h"
#include "Commands/CommandBase.h"
#include "Commands/OpenSettingsCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Extensions/LevelSequenceDataExtensions.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"
#include "Services/CommandService/CommandService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/BoosterButtonWidget.h"
#include "Ui/Components/BoosterConfirmationUiWidget.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Hud/CtcTimerWidget.h"
#include "Ui/Hud/HudBoosterLock.h"
#include "Ui/Hud/LevelObjectivesUiWidget.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Canvas.h"

namespace parlor {

namespace {

// Gives the lock back just when the overlay fails. After a success the lock stays taken, because
// FinishBooster is the one to release it.
engine::Task<void> ReleaseOnFailure(engine::Task<void> work, std::shared_ptr<HudBoosterLock> lock) {
    try {
        co_await work;
    } catch (...) {
        lock->Lock(false);
        throw;
    }
}

// The exception is stored and rethrown after the release, so success and failure share a single
// Lock(false) and the caller still sees the error.
engine::Task<void> ReleaseAfter(engine::Task<void> work, std::shared_ptr<HudBoosterLock> lock) {
    std::exception_ptr failure;
    try {
        co_await work;
    } catch (...) {
        failure = std::current_exception();
    }
    lock->Lock(false);  // however the overlay ended
    if (failure) std::rethrow_exception(failure);
}

// With an empty `bubble` it skips the animation but still releases and subscribes, which balances
// a BoosterConfirmationStarted that took its lock and then could not show a bubble.
engine::Task<void> HideBubbleThenRelease(engine::Ref<BoosterConfirmationUiWidget> bubble, std::shared_ptr<HudBoosterLock> lock,
                                         engine::Ref<GameMenuScreen> view) {
    if (BoosterConfirmationUiWidget* shown = bubble.Get()) {
        co_await shown->HideAnimation();
        // Looked up again, since the bubble may have been destroyed with its scene while the
        // animation ran.
        if (BoosterConfirmationUiWidget* alive = bubble.Get()) alive->GetEngine().Destroy(&alive->GetGameObject());
    }
    lock->Lock(false);
    // Calls the view directly rather than through SetButtonsSubscribed, because the presenter may
    // no longer exist by now.
    if (GameMenuScreen* screen = view.Get()) screen->Subscribe();
}

// Hides a bubble in the background without touching the lock or the button subscriptions; those
// belong to the confirmation that replaces it.
void CloseBubble(engine::Ref<BoosterConfirmationUiWidget> bubble) {
    // The reference is a parameter, not a capture: a parameter is kept in the coroutine's own
    // frame, while captures would die with this lambda when CloseBubble returns.
    auto hide = [](engine::Ref<BoosterConfirmationUiWidget> shown) -> engine::Task<void> {
        if (BoosterConfirmationUiWidget* widget = shown.Get()) co_await widget->HideAnimation();
        if (BoosterConfirmationUiWidget* alive = shown.Get()) alive->GetEngine().Destroy(&alive->GetGameObject());
    };
    hide(std::move(bubble)).Forget();
}

// `screenId` is one of the ScreenIds, which live for the whole run.
engine::Task<void> WaitUntilClosed(IUiManagerService* screens, const char* screenId, std::shared_ptr<engine::Signal<>> closed,
                                   engine::CancellationToken token) {
    // Built outside the awaited expression: the compiler mishandles captures of temporaries there.
    std::function<bool()> isClosed = [screens, screenId] { return !screens || !screens->IsWindowOpen(screenId); };
    // Without a UI manager the condition holds from the start, so there is no window to wait for.
    co_await engine::WaitUntil(std::move(isClosed), token);
    closed->Emit();
}

}  // namespace

GameMenuScreenPresenter::GameMenuScreenPresenter()
    : _popUpOpened(std::make_shared<engine::Signal<>>()),
      _popUpClosed(std::make_shared<engine::Signal<>>()),
      _boosterLock(std::make_shared<HudBoosterLock>()) {}

GameMenuScreenPresenter::GameMenuScreenPresenter(ContextBase& context, GameMenuScreen& view, engine::Canvas* canvas)
    : ScreenPresenterBase(context),
      _canvas(canvas),
      _popUpOpened(std::make_shared<engine::Signal<>>()),
      _popUpClosed(std::make_shared<engine::Signal<>>()),
      _boosterLock(std::make_shared<HudBoosterLock>()) {
    // Comes after the member initialisers because SetView already fills `_boosterLock`. Called
    // from a constructor, it runs this class's SetView, not an override further down.
    SetView(view);
}

GameMenuScreenPresenter::~GameMenuScreenPresenter() = default;

void GameMenuScreenPresenter::SetView(UiScreen& view) {
    ScreenPresenterBase::SetView(view);
    GameMenuScreen* screen = View();
    _timerWidget = screen->TimerWidget();
    _levelObjectivesWidget = screen->LevelObjectivesWidget();
    _boosterEffects = screen->BoosterEffects();
    // Cleared first, so that setting a view again replaces the buttons instead of listing them
    // twice.
    _boosterLock->ClearButtons();
    for (const auto& button : screen->BoosterButtons())
        if (button) _boosterLock->AddButton(*button);
}

void GameMenuScreenPresenter::ResolveServices() {
    // The four service pointers below are null until this method has set them, which is why their
    // users test them first.
    ScreenPresenterBase::ResolveServices();
    ContextBase& context = Context();
    _gameManager = &context.GetService<GameManagerBase>();
    _levelProgressionProvider = &context.GetService<LevelProgressionDataProvider>();
    _jsonConfigService = &context.GetService<JsonConfigService>();
    _commandService = &context.GetService<CommandService>();
}

void GameMenuScreenPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    if (GameMenuScreen* view = View()) {
        // The callbacks capture a raw `this`, so they must not fire once the presenter is gone;
        // Dispose drops the connections.
        _settingsClicked = view->OnSettingsBtnClicked.Connect([this] { OnSettingsClicked(); });
        _backClicked = view->OnBackBtnClicked.Connect([this] { OnBackClicked(); });
    }
    if (_commandService)
        _commandExecuted = _commandService->CommandExecuted.Connect([this](const VTCommand<>::Result& result, const CommandContext&) {
            // The pointer form of the cast gives null for other results, so just the end of a
            // mini-game resets the boosters.
            if (dynamic_cast<const EndMinigameCommand::Result*>(&result)) PrepareForNewLevel();
        });
}

void GameMenuScreenPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _settingsClicked = {};
    _backClicked = {};
    _commandExecuted = {};
}

void GameMenuScreenPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    GameMenuScreen* view = View();
    if (!view) return;
    view->EnableHomeButton(true);
    view->Configure(BuildData());
}

// Fills what the available services can tell and leaves the rest at the defaults: with neither
// service that is level 0, Normal, 0 attempts, no gradients and TableSort.
GameMenuScreenData GameMenuScreenPresenter::BuildData() const {
    GameMenuScreenData data;
    if (_levelProgressionProvider) {
        const MiniGameType game = _levelProgressionProvider->CurrentlyPlayingMinigame();
        data.MinigameType = game;
        // Without a progression for this game the bundle data stays all 0, which the view's data
        // treats as a level outside a bundle.
        if (const auto* progression = _levelProgressionProvider->GetMinigameProgression(game))
            LevelSequenceDataExtensions::TryGetTutorialBundleData(_levelProgressionProvider->GetSequenceData(game),
                                                                  progression->CurrentLevelIndex, data.TutorialBundleData);
        data.LevelIndex = _levelProgressionProvider->GetCurrentlyPlayingLevelIndex();
        data.LevelDifficulty = _levelProgressionProvider->GetMinigameSequenceLevel(game, data.LevelIndex).Difficulty;
    }
    if (_gameManager) {
        data.AttemptsCount = _gameManager->AttemptsCount();
        data.HasGradients = _gameManager->HasGradients();
        // Set last on purpose of precedence: the running game manager's type replaces the one from
        // level progression, while the difficulty above was looked up with the latter.
        data.MinigameType = _gameManager->Minigame();
    }
    return data;
}

CtcTimerWidget* GameMenuScreenPresenter::TimerWidget() const { return _timerWidget.Get(); }

void GameMenuScreenPresenter::SetTimerWidget(CtcTimerWidget* widget) { _timerWidget = engine::Ref<CtcTimerWidget>(widget); }

LevelObjectivesUiWidget* GameMenuScreenPresenter::LevelObjectivesWidget() const { return _levelObjectivesWidget.Get(); }

void GameMenuScreenPresenter::SetLevelObjectivesWidget(LevelObjectivesUiWidget* widget) {
    _levelObjectivesWidget = engine::Ref<LevelObjectivesUiWidget>(widget);
}

void GameMenuScreenPresenter::AddBoosterButton(BoosterButtonWidget& button) { _boosterLock->AddButton(button); }

void GameMenuScreenPresenter::ClearBoosterButtons() { _boosterLock->ClearButtons(); }

// Compares by Equals, not by address, so another instance of the same config matches too.
// Destroyed buttons and buttons without a booster are passed over.
BoosterButtonWidget* GameMenuScreenPresenter::GetButtonForBooster(const BoosterConfig* booster) const {
    if (!booster) return nullptr;
    for (const auto& button : _boosterLock->Buttons()) {
        const BoosterConfig* shown = button ? button->Booster() : nullptr;
        if (shown && shown->Equals(booster)) return button.Get();
    }
    return nullptr;
}

void GameMenuScreenPresenter::RefreshView() {
    if (View()) ConfigureView();
    // Raised after the view has its new data, and also when there is no view, so listeners on a
    // facade are told as well.
    _refreshed.Emit();
}

// The button stays off until ConfigureView runs again, for instance through RefreshView after a
// relaunch.
void GameMenuScreenPresenter::BeforeWinLosePopUp() {
    if (GameMenuScreen* view = View()) view->EnableHomeButton(false);
}

void GameMenuScreenPresenter::SetHudVisible(bool visible) {
    if (GameMenuScreen* view = View()) view->SetHudVisible(visible);
}

void GameMenuScreenPresenter::LoseAttempt(int attemptsLeft) {
    if (GameMenuScreen* view = View()) view->AnimateLoseAttempt(attemptsLeft);
}

void GameMenuScreenPresenter::ResetAttempts(int attemptsCount) {
    if (GameMenuScreen* view = View()) view->AnimateResetAttempts(attemptsCount);
}

void GameMenuScreenPresenter::GetOffsets(float& top, float& bottom) const {
    if (GameMenuScreen* view = View()) {
        view->GetOffsets(top, bottom);
        return;
    }
    // Without a view the board still gets margins: 132 at the top and 218 at the bottom.
    top = GameMenuScreen::TopOffset;
    bottom = GameMenuScreen::BottomOffset;
}

void GameMenuScreenPresenter::SetDeltaForTimer(int newSortingOrder) {
    if (CtcTimerWidget* timer = _timerWidget.Get()) timer->SetDeltaForCanvas(newSortingOrder);
}

void GameMenuScreenPresenter::SetDeltaForObjectives(int sortingOrderDelta) {
    LevelObjectivesUiWidget* objectives = _levelObjectivesWidget.Get();
    if (!objectives) return;
    // Stays a default token when there is no view, so the work is then not tied to the HUD's
    // destruction.
    engine::CancellationToken token;
    if (GameMenuScreen* view = View()) token = view->GetGameObject().GetCancellationTokenOnDestroy();
    objectives->SetDeltaForObjectivesAsync(sortingOrderDelta, token).Forget();
}

void GameMenuScreenPresenter::LockBoostersUsage(bool isLocked) { _boosterLock->Lock(isLocked); }

int GameMenuScreenPresenter::BoosterLockCount() const { return _boosterLock->Count(); }

// The reset comes last, so a release made while the overlays finish cannot alter the outcome. It
// ignores how many locks are held: a count of 2 goes to 0, not to 1.
void GameMenuScreenPresenter::PrepareForNewLevel() {
    if (BoosterUiEffectsWidget* effects = _boosterEffects.Get()) effects->FinishAll();
    _boosterLock->Reset();
}

void GameMenuScreenPresenter::SetButtonsSubscribed(bool subscribed) {
    GameMenuScreen* view = View();
    if (!view) return;
    if (subscribed) {
        view->Subscribe();
    } else {
        view->Unsubscribe();
    }
}

BoosterConfirmationUiWidget* GameMenuScreenPresenter::ConfirmationBubble() const { return _boosterConfirmation.Get(); }

// The lock is taken and the buttons are unsubscribed before the early returns, so
// BoosterConfirmationEnded must follow even when no bubble appeared.
engine::Task<void> GameMenuScreenPresenter::BoosterConfirmationStarted(const BoosterConfig& booster) {
    _boosterLock->Lock(true);
    SetButtonsSubscribed(false);
    // A bubble still open would otherwise stay on screen for good.
    if (_boosterConfirmation) CloseBubble(std::exchange(_boosterConfirmation, {}));
    // Keeps the address, not a copy, so the config has to live until the confirmation ends.
    _confirmationBubbleBooster = &booster;
    GameMenuScreen* view = View();
    BoosterButtonWidget* button = GetButtonForBooster(&booster);
    if (!view || !button || !HasContext() || view->BoosterConfirmationPrefab().empty())
        return engine::Task<void>::CompletedTask();
    engine::GameObject* object = view->GetEngine().Templates().Instantiate(view->BoosterConfirmationPrefab(), &view->GetGameObject());
    auto* bubble = object ? object->GetComponent<BoosterConfirmationUiWidget>() : nullptr;
    if (!bubble) return engine::Task<void>::CompletedTask();
    bubble->InitAbstract(Context());
    const MiniGameType game = view->Data().MinigameType;
    // The bubble's callback can run after the button was destroyed, so it holds a weak reference
    // and checks it before cancelling.
    engine::Ref<BoosterButtonWidget> tapped(button);
    // The bubble shows the picture the tapped button shows, loaded from the booster's resource.
    std::string icon = button->IconSprite();
    if (icon.empty()) icon = "circle";
    // Capture cat dims its board in the world, under the lifted candidates; a dimmer here, over
    // the whole world, would dim them with the rest.
    const bool hasOverlay = game != MiniGameType::ArrowsAway && game != MiniGameType::CaptureCat;
    bubble->Setup(std::move(icon), booster.GetDescriptionForMinigame(game, true), &button->GetGameObject(), hasOverlay, [tapped] {
                      if (BoosterButtonWidget* alive = tapped.Get()) alive->CancelConfirmation();
                  });
    // Stored before the animation is awaited, so a confirmation that ends early still finds the
    // bubble to hide.
    _boosterConfirmation = bubble;
    return bubble->AppearAnimation();
}

engine::Task<void> GameMenuScreenPresenter::BoosterConfirmationEnded() {
    _confirmationBubbleBooster = nullptr;
    // The member is emptied before the hide starts, so a confirmation begun meanwhile does not
    // close the same bubble a second time.
    return HideBubbleThenRelease(std::exchange(_boosterConfirmation, {}), _boosterLock, engine::Ref<GameMenuScreen>(View()));
}

void GameMenuScreenPresenter::SetBoosterEffects(BoosterUiEffectsWidget* effects) {
    _boosterEffects = engine::Ref<BoosterUiEffectsWidget>(effects);
}

// With the flag set, the lock outlasts this call until FinishBooster. Starting from 0, a
// confirmation makes the count 1, applying makes it 2, ending the confirmation 1 and finishing the
// booster 0.
engine::Task<void> GameMenuScreenPresenter::ApplyBooster(const BoosterConfig& booster, const CommandResult& result,
                                                         bool lockBoosterUsage) {
    if (lockBoosterUsage) _boosterLock->Lock(true);
    BoosterUiEffectsWidget* effects = _boosterEffects.Get();
    if (!effects) return engine::Task<void>::CompletedTask();
    engine::Task<void> shown;
    // Covers a throw from the call itself, before there is a task to wrap; ReleaseOnFailure covers
    // a failure inside the task. One failure thus releases the lock once.
    try {
        shown = effects->ApplyBooster(booster, result);
    } catch (...) {
        if (lockBoosterUsage) _boosterLock->Lock(false);
        throw;
    }
    if (!lockBoosterUsage) return shown;
    return ReleaseOnFailure(std::move(shown), _boosterLock);
}

// Pass the same flag as to ApplyBooster, or the count ends up one too high or too low.
engine::Task<void> GameMenuScreenPresenter::FinishBooster(const BoosterConfig& booster, bool lockBoosterUsage) {
    BoosterUiEffectsWidget* effects = _boosterEffects.Get();
    engine::Task<void> hidden;
    try {
        // A HUD without effects yields a finished task that still goes through ReleaseAfter, since
        // ApplyBooster took the lock in that case too.
        hidden = effects ? effects->FinishBooster(booster) : engine::Task<void>::CompletedTask();
    } catch (...) {
        if (lockBoosterUsage) _boosterLock->Lock(false);
        throw;
    }
    if (!lockBoosterUsage) return hidden;
    return ReleaseAfter(std::move(hidden), _boosterLock);
}

void GameMenuScreenPresenter::OnBackClicked() {
    if (!HasContext()) return;
    OpenPopUpAndAwaitClose(CommandBase::Create<AreYouSurePopUpCommand>(Context()), ScreenIds::AreYouSurePopUp);
}

void GameMenuScreenPresenter::OnSettingsClicked() {
    if (!HasContext()) return;
    auto settings = CommandBase::Create<OpenSettingsCommand>(Context(), SettingsType::GameMenu);
    // The id is read before the command is moved away. A null id means that nothing opens and no
    // popup event is raised.
    if (const char* screenId = settings->WindowId()) OpenPopUpAndAwaitClose(std::move(settings), screenId);
}

void GameMenuScreenPresenter::OpenPopUpAndAwaitClose(std::shared_ptr<ICommand> command, const char* screenId) {
    // Returns before the opened event, so a refused tap never leaves listeners waiting for a
    // close.
    if (!_gameManager || !_gameManager->IsUiClickAllowed()) return;
    _popUpOpened->Emit();
    CommandExtensions::ExecuteCommand(command);
    engine::CancellationToken token;
    if (GameMenuScreen* view = View()) token = view->GetGameObject().GetCancellationTokenOnDestroy();
    // Started after the command, because the wait tests that the window is not open, which is also
    // true before it opens. It gets the shared signal, not `this`.
    WaitUntilClosed(UiManager(), screenId, _popUpClosed, token).Forget();
}

}  // namespace parlor
