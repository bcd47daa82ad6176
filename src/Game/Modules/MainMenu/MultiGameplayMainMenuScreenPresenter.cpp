/*
 * Connects the menu's view to commands and game states. It collects the gained stars before the
 * view is configured, sends taps on the counters to the lives popup or the shop tab, and turns a
 * play request into a started level and a change of game state. A play request runs from the game
 * remembered in the view through the start command's listener to ChangeToGame, which gives input
 * back if the game cannot be entered. The bar's query, the start listener and ChangeToGame hold
 * weak references to _alive, which Dispose resets, and test them before using the presenter.
 */
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreenPresenter.h"

#include <memory>
#include <optional>

#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CommandBase.h"
#include "Commands/LivesCenterPopUpCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Modules/LevelProgression/CollectGainedStarsCommand.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/EnterStartedMinigame.h"
#include "Game/Core/MinigameLevelEntryData.h"
#include "Game/Modules/LevelProgression/LevelStartRefusal.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarWidget.h"
#include "Game/Modules/MainMenu/MultiGameplayScrollView.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/LivesStateWidget.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void MultiGameplayMainMenuScreenPresenter::ResolveServices() {
    MainMenuScreenPresenterBase::ResolveServices();
    _commandService = &Context().GetService<CommandService>();
    _gameStateService = &Context().GetService<IGameStateService>();
}

void MultiGameplayMainMenuScreenPresenter::BindUiEvents() {
    MainMenuScreenPresenterBase::BindUiEvents();
    MultiGameplayMainMenuScreen* view = View();
    if (!view) return;
    // A listener id of 0 means not subscribed, so binding again adds no second listener. The
    // button is remembered so that Dispose unsubscribes from the same one.
    if (LivesStateWidget* lives = view->LivesWidget(); lives && lives->LivesShopButton() && _livesListener == 0) {
        _livesButton = lives->LivesShopButton();
        _livesListener = _livesButton->Subscribe([this] { OnLivesShopButtonClicked(); });
    }
    BottomBarWidget* bar = view->BottomBar();
    if (bar) {
        std::weak_ptr<bool> alive = _alive;
        // The bar may ask after this presenter has been disposed. The token is tested first, so
        // this is not touched then and the answer is that input is not blocked.
        bar->SetInputBlockedQuery([alive, this] { return !alive.expired() && IsUiInputBlocked(); });
    }
    // The coins counter opens the shop tab.
    if (CoinsWidgetView* coins = view->CoinsWidget()) {
        // A tap on the coins leads to the bar's shop tab, so without a bar the counter is not
        // clickable.
        coins->ConfigureClickable(bar != nullptr);
        if (UiButton* shop = coins->CoinsShopButton(); shop && bar && _coinsListener == 0) {
            _coinsButton = shop;
            engine::Ref<BottomBarWidget> barRef(bar);
            _coinsListener = shop->Subscribe([barRef] {
                if (BottomBarWidget* b = barRef.Get()) b->OpenShop();
            });
        }
    }
}

// Removes the listeners that captured this presenter or the bar. The ids are zeroed even if a
// button is already gone. Resetting _alive then cuts off the callbacks that cannot be unsubscribed
// here: the bar's query, a queued start and a state change still in progress.
void MultiGameplayMainMenuScreenPresenter::Dispose() {
    MainMenuScreenPresenterBase::Dispose();
    if (UiButton* button = _livesButton.Get(); button && _livesListener != 0) button->Unsubscribe(_livesListener);
    _livesListener = 0;
    if (UiButton* button = _coinsButton.Get(); button && _coinsListener != 0) button->Unsubscribe(_coinsListener);
    _coinsListener = 0;
    _alive.reset();
}

void MultiGameplayMainMenuScreenPresenter::ConfigureView() {
    MainMenuScreenPresenterBase::ConfigureView();
    // Reset first, because the command may have nothing to collect and the count of an earlier
    // showing must not be passed on again.
    _collectedStars = 0;
    if (_commandService) {
        auto& collect = CollectGainedStarsCommandExtensions::GetCollectGainedStarsCommand(*_commandService);
        if (collect.CanExecute())
            collect.Execute([this](const CollectGainedStarsCommand::Result& result, const CommandContext&) {
                _collectedStars = result.Status.CollectedStars;
            });
    }
    MultiGameplayMainMenuScreen* view = View();
    if (!view) return;
    MainMenuAnimationData data;
    // Filled in after the collect command and before Configure, since the view receives the star
    // count only through this data.
    data.RewardsDelta = _collectedStars;
    view->Configure(data, UiManager() ? UiManager()->ScreenSize() : engine::Vector2{});
}

void MultiGameplayMainMenuScreenPresenter::OnLivesShopButtonClicked() {
    if (IsUiInputBlocked() || !HasContext()) return;
    CommandExtensions::ExecuteCommand(
        CommandBase::Create<LivesCenterPopUpCommand>(Context(), LivesCenterPopUpCommand::Source::ShopButton));
}

// Handles a play request: it checks that the game can be entered, starts its level and then
// changes the game state. It returns without doing anything while input is blocked.
void MultiGameplayMainMenuScreenPresenter::ProceedPlayBtnClicked() {
    MultiGameplayMainMenuScreen* view = View();
    if (IsUiInputBlocked() || !view || !_commandService || !_gameStateService) return;
    const MiniGameType game = view->MinigameType;
    // Checked before the level is started, so that no level is begun for a state the game cannot
    // go to now.
    if (_gameStateService->IsTransitioning() || !_gameStateService->CanTransitionTo(MiniGameTypeExtensions::ToGameStateType(game))) return;
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(*_commandService, game);
    std::shared_ptr<const StartMinigameCommand::Status> status;
    if (!start.CanExecute(status, false)) {
        // Missing lives open the lives popup. Any other refusal is told to the player, with an
        // empty reason when the command returned no status.
        if (status && status->AreLivesMissing) {
            SetUiInputBlocked(false);
            CommandExtensions::ExecuteCommand(
                CommandBase::Create<LivesCenterPopUpCommand>(Context(), LivesCenterPopUpCommand::Source::MainScreenGameButton));
        } else {
            LevelStartRefusal::Tell(Context(), game, status ? status->ReasonMessage : std::string(),
                                    "[MultiGameplayMainMenuScreenPresenter]");
        }
        return;
    }
    // The start popup the request came from; a direct start has none, and the menu stays for a
    // state change that fails.
    if (UiManager() && UiManager()->IsWindowOpen(ScreenIds::StartMinigamePopUp))
        CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(true));
    // The start runs at once from a tap; queued behind a running chain, its listener enters the
    // game itself once this call has returned.
    struct Start {
        // True while Execute has not yet returned; it decides whether the listener or this method
        // enters the game.
        bool callerWaiting = true;
        // Set when the listener ran inside Execute; still empty after it when the start was
        // queued.
        std::optional<MiniGameType> started;
    };
    // Shared, because a queued listener runs after this method's local variables are gone.
    auto state = std::make_shared<Start>();
    std::weak_ptr<bool> alive = _alive;
    IGameStateService* gameStates = _gameStateService;
    CommandService* commands = _commandService;
    start.Execute([this, alive, state, game, gameStates, commands](const StartMinigameCommand::Result& result, const CommandContext&) {
        if (alive.expired()) return;
        // Keeps further taps out from the moment the level has started; ChangeToGame lifts the
        // block only if entering fails.
        SetUiInputBlocked(true);
        // The level data in the result decides which game is entered; the requested game is used
        // only when there is none.
        MiniGameType started = game;
        if (result.Status.LevelSequenceEntry && result.Status.LevelSequenceEntry->LevelData)
            started = result.Status.LevelSequenceEntry->LevelData->Minigame();
        if (state->callerWaiting)
            state->started = started;
        else
            ChangeToGame(alive, this, gameStates, commands, started).Forget();
    });
    // From here on a late listener enters the game itself. If it has already run, started is set
    // and the change begins below, after Execute has returned; either way one start leads to one
    // state change.
    state->callerWaiting = false;
    if (!state->started) return;
    ChangeToGame(_alive, this, _gameStateService, _commandService, *state->started).Forget();
}

// A state change that fails leaves the menu up: the level started for it is ended again and the
// menu takes taps again, so it never ignores the player over a level nobody plays.
engine::Task<void> MultiGameplayMainMenuScreenPresenter::ChangeToGame(std::weak_ptr<bool> alive,
                                                                      MultiGameplayMainMenuScreenPresenter* presenter,
                                                                      IGameStateService* gameStates, CommandService* commands,
                                                                      MiniGameType game) {
    // The token is taken by value, so it lives in the coroutine's frame across the wait, and the
    // services come as separate pointers so that nothing is read from the presenter before the
    // token has been tested.
    engine::Task<bool> enter = EnterStartedMinigame(*gameStates, *commands, game, "[MultiGameplayMainMenuScreenPresenter]");
    if (co_await enter) co_return;
    // The menu may have been disposed during the wait, so the presenter is used only while the
    // token lives.
    if (alive.expired()) co_return;
    presenter->SetUiInputBlocked(false);
    // Unblocking input is not enough: the grid keeps its own lock on the selected card, which has
    // to be released as well.
    if (MultiGameplayMainMenuScreen* view = presenter->View())
        if (MultiGameplayScrollView* grid = view->ScrollView()) grid->UnlockSelection();
}

}  // namespace parlor
