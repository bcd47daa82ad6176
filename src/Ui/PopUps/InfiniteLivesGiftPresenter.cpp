/*
 * Runs the gift pop-up: it picks the duration, answers the two buttons and performs the claim when
 * the animation lands. OnClaim chooses the command for the kind of gift and starts the animation,
 * which tracks and executes the claim at the landing and closes the pop-up after a short hold. A
 * shared dismissed flag connects these paths: Dismiss and Dispose set it, and the animation checks
 * it before touching the presenter, which may be gone by then.
 */
#include "Ui/PopUps/InfiniteLivesGiftPresenter.h"

#include "Commands/CloseTopWindowCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/Lives/ClaimFirstInfiniteLifeGiftCommand.h"
#include "Game/Modules/Lives/ClaimTutorialCompletionGiftCommand.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"

namespace parlor {

// The services are kept as unowned pointers and used without null checks, so this has to run
// before ConfigureView or a claim.
void InfiniteLivesGiftPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    _livesDataProvider = &Context().GetService<LivesDataProvider>();
    _levelProgressionDataProvider = &Context().GetService<LevelProgressionDataProvider>();
    _analyticsService = &Context().GetService<IAnalyticsService>();
    _commandService = &Context().GetService<CommandService>();
    _gameStateService = &Context().GetService<IGameStateService>();
}

void InfiniteLivesGiftPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    const int duration = _kind == GiftKind::EndOfTutorialGrant ? _livesDataProvider->GetTutorialCompletionGiftDurationInSeconds()
                                                               : _livesDataProvider->GetGiftDurationInSeconds();
    if (InfiniteLivesGiftPopUpView* view = View()) view->Configure(duration, _kind);
}

// Both handlers capture `this`, which is why Dispose must clear the connections.
void InfiniteLivesGiftPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    InfiniteLivesGiftPopUpView* view = View();
    if (!view) return;
    _closeClicked = view->OnCloseBtnClicked.Connect([this] { Dismiss(); });
    _claimClicked = view->OnClaimBtnClicked.Connect([this] { OnClaim(); });
}

// Ignores a tap while a claim is running or after the dismissal. The command is checked first, so
// a gift that cannot be claimed starts no animation. The close button is not blocked meanwhile:
// closing during the flight gives up this claim.
void InfiniteLivesGiftPresenter::OnClaim() {
    InfiniteLivesGiftPopUpView* view = View();
    if (_isAnimating || *_hasDismissed || !view) return;
    std::function<void()> claim;
    if (_kind == GiftKind::OneTimeRefill) {
        auto& command = ClaimFirstInfiniteLifeGiftCommandExtensions::GetClaimFirstInfiniteLifeGiftCommand(*_commandService);
        if (!command.CanExecute()) return;
        // Checked again at the landing, because the state may have changed during the flight. The
        // command is captured by reference, so it must stay alive until then.
        claim = [&command] {
            if (command.CanExecute()) command.Execute();
        };
    } else if (_kind == GiftKind::EndOfTutorialGrant) {
        auto& command = ClaimTutorialCompletionGiftCommandExtensions::GetClaimTutorialCompletionGiftCommand(*_commandService);
        if (!command.CanExecute()) return;
        claim = [&command] {
            if (command.CanExecute()) command.Execute();
        };
    } else {
        return;
    }
    // Set only once a command is ready, so a refused tap leaves the button usable.
    _isAnimating = true;
    RunClaimAnimation(*view, this, _hasDismissed, std::move(claim)).Forget();
}

// Tied to the view: when it goes, the run ends, unclaimed when that is before the landing.
engine::Task<void> InfiniteLivesGiftPresenter::RunClaimAnimation(InfiniteLivesGiftPopUpView& view,
                                                                  InfiniteLivesGiftPresenter* presenter,
                                                                  std::shared_ptr<bool> hasDismissed, std::function<void()> claim) {
    engine::CancellationToken ct = view.GetGameObject().GetCancellationTokenOnDestroy();
    // Named first: g++ 12 destroys a lambda temporary of an awaited call twice.
    std::function<void()> landed = [presenter, hasDismissed, claim] {
        if (*hasDismissed) return;  // closed during the flight: the gift stays
        // The event is sent before the command runs, so it reports the level and game state as
        // they were before the claim.
        presenter->TrackClaim();
        claim();
    };
    co_await view.AnimateFly(ct, landed);
    co_await engine::Delay(PostLandingHoldSeconds, false, ct);
    // The flag is read again because the pop-up can be closed during the hold. It has its own
    // shared ownership, so it can be read even when the presenter no longer exists.
    if (!*hasDismissed) presenter->Dismiss();
}

void InfiniteLivesGiftPresenter::TrackClaim() {
    const std::int32_t level = _levelProgressionDataProvider->GetCurrentlyPlayingLevelIndex();
    const MiniGameType game = _levelProgressionDataProvider->CurrentlyPlayingMinigame();
    const GameStateType state = _gameStateService->CurrentState();
    if (_kind == GiftKind::EndOfTutorialGrant)
        _analyticsService->TrackClaimTutorialCompletionGiftEvent(level, game, state);
    else
        _analyticsService->TrackClaimInfiniteLivesEvent(level, game, state);
}

// The flag is set before the close starts, so a second call, even one caused by the closing
// itself, returns at once and the callback runs at most once.
void InfiniteLivesGiftPresenter::Dismiss() {
    if (*_hasDismissed) return;
    *_hasDismissed = true;
    // Closing may dispose of this presenter at once: keep the callback, not the member.
    std::function<void()> onDismissed = _onDismissed;
    CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(true));
    if (onDismissed) onDismissed();
}

// Setting the flag tells a claim animation still in flight to leave this presenter alone. The
// dismissal callback is not called from here.
void InfiniteLivesGiftPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    *_hasDismissed = true;
    _closeClicked = {};
    _claimClicked = {};
}

}  // namespace parlor
