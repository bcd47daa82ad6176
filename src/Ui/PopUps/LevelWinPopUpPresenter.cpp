/*
 * Prepares the win popup and acts on what the player does in it. ShowView turns the level
 * progression and the executed win into one set of parameters for the view. BindUiEvents then
 * routes the view's signals: three buttons, and two moments of its show sequence at which a
 * rate-us or gift popup may open on top. The handlers share _hasLeft: the first way out sets it,
 * and later signals then no longer leave or open anything. Whatever is needed after the close must
 * be taken before it, since closing ends this presenter.
 */
#include "Ui/PopUps/LevelWinPopUpPresenter.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CommandBase.h"
#include "Commands/LivesCenterPopUpCommand.h"
#include "Commands/PreloadGameStateCommand.h"
#include "Commands/UnloadPreloadedStateCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Modules/DailyGoalsEvent/ApplyDailyGoalsProgressCommand.h"
#include "Game/Modules/DailyGoalsEvent/DGEBucketType.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Modules/LevelProgression/LevelStartOrLives.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/RateUs/ShowRateUsCommand.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/GiftKind.h"
#include "Ui/PopUps/InfiniteLivesGiftPresenter.h"
#include "Ui/PopUps/RateUsPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

namespace {

// Unique goals stand first in the list and are gathered only once complete, so both the ordering
// and the gathering ask this.
bool IsUnique(const DGEDataProvider& goals, const DGEActiveGoalData& goal) {
    return goals.GetGoalConfig(goal).BucketType == DGEBucketType::Unique;
}

// The command is kept alive until its run has ended.
engine::Task<void> RunAsync(std::shared_ptr<ICommand> command) { co_await command->ExecuteAsync(); }

}  // namespace

// The fraction is not capped here: progress 6 of 4 gives 1.5 and goes ahead of a goal at 4 of 4.
// The casts keep the division from truncating to whole numbers.
float LevelWinPopUpPresenter::EqualityComparer::ProgressFraction(const DGEActiveGoalData& goal) const {
    const std::int32_t target = _dgeDataProvider->GetGoalTarget(_dgeDataProvider->GetGoalConfig(goal));
    // A goal without a positive target would divide by zero and order as NaN against any other.
    return static_cast<float>(goal.Progress) / static_cast<float>(target > 0 ? target : 1);
}

// A negative result puts x first: unique goals, then the larger fraction, then complete goals,
// then the smaller id. Of two goals that are not unique, 3 of 4 (0.75) comes before 1 of 2 (0.5).
int LevelWinPopUpPresenter::EqualityComparer::Compare(const DGEActiveGoalData& x, const DGEActiveGoalData& y) const {
    const bool xUnique = IsUnique(*_dgeDataProvider, x);
    const bool yUnique = IsUnique(*_dgeDataProvider, y);
    if (xUnique != yUnique) return xUnique ? -1 : 1;
    const float xFraction = ProgressFraction(x);
    const float yFraction = ProgressFraction(y);
    // The fractions are compared exactly. A tolerance could make a equal to b and b equal to c but
    // not a to c, which would break the ordering std::sort relies on.
    if (xFraction != yFraction) return yFraction < xFraction ? -1 : 1;
    if (x.IsComplete() != y.IsComplete()) return x.IsComplete() ? -1 : 1;
    // The config id last: two goals are the same only when they are one goal.
    const std::string xId = x.Config.Uuid().ToString();
    const std::string yId = y.Config.Uuid().ToString();
    return xId < yId ? -1 : (yId < xId ? 1 : 0);
}

LevelWinPopUpPresenter::LevelWinPopUpPresenter(ContextBase& context, LevelResultPopUpConfig config)
    : ScreenPresenterBase(context), _config(std::move(config)) {}

// The pointers are borrowed from the context, not owned. The methods below use them without a null
// test, so this has to run before ShowView and before any button is handled.
void LevelWinPopUpPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    _levelProgressionDataProvider = &Context().GetService<LevelProgressionDataProvider>();
    _livesDataProvider = &Context().GetService<LivesDataProvider>();
    _analyticsService = &Context().GetService<IAnalyticsService>();
    _commandService = &Context().GetService<CommandService>();
    _dgeDataProvider = &Context().GetService<DGEDataProvider>();
    _gameStateService = &Context().GetService<IGameStateService>();
}

LevelWinGoalList LevelWinPopUpPresenter::GatherUpdatedDailyGoals(const std::optional<CommandContext>& winContext,
                                                                 const DGEDataProvider& dgeDataProvider) {
    // One entry per goal, keyed by its config: a goal advanced twice is one goal with two steps,
    // shown in its latest state.
    std::map<std::string, LevelWinGoalEntry> byGoal;
    // Without a win context the list stays empty.
    if (winContext)
        for (const auto& result : winContext->DescendentResults) {
            // The win's results are of mixed types; the cast gives null for the others, and they
            // are passed over.
            const auto* progress = dynamic_cast<const ApplyDailyGoalsProgressCommandResult*>(result.get());
            if (!progress) continue;
            for (const DGEActiveGoalData& goal : progress->UpdatedGoals) {
                // A skipped goal adds no step either: a unique goal that advances twice and
                // completes on the second advance counts one step.
                if (IsUnique(dgeDataProvider, goal) && !goal.IsComplete()) continue;
                LevelWinGoalEntry& entry = byGoal[goal.Config.Uuid().ToString()];
                // The last write wins, so the order of the results matters: updates to progress 1
                // and then 2 leave one entry with progress 2 and add two to its steps.
                entry.Goal = goal;
                entry.Steps += 1;
            }
        }
    LevelWinGoalList goals;
    goals.reserve(byGoal.size());
    for (auto& [id, entry] : byGoal) goals.push_back(std::move(entry));
    const EqualityComparer order(dgeDataProvider);
    // The map has left the entries in id order, so the display order is made here.
    std::sort(goals.begin(), goals.end(), [&order](const LevelWinGoalEntry& a, const LevelWinGoalEntry& b) { return order(a.Goal, b.Goal); });
    return goals;
}

LevelWinGoalList LevelWinPopUpPresenter::GatherUpdatedDailyGoals() const {
    return GatherUpdatedDailyGoals(_config.GameManagerWinCommandContext(), *_dgeDataProvider);
}

void LevelWinPopUpPresenter::ShowView(WindowCallbacks callbacks) {
    // Cleared first, so that it ends up true only if this win has a result and the lives provider
    // confirms the gift for it.
    _shouldShowTutorialGift = false;
    const LevelProgressionDataProvider& levels = *_levelProgressionDataProvider;
    std::optional<MiniGameType> target = levels.UnlockingMiniGame();
    std::optional<LevelProgressionDataProvider::UnlockProgress> progress;
    // Without a game being unlocked the progress stays empty, and both star counts below become 0.
    if (target) progress = levels.GetLocalUnlockProgress(*target);
    if (levels.UnlockedSequenceLastLevelWin()) {
        // The win unlocked the game before the one now being unlocked (or the last one).
        target = target ? levels.GetPreviousMinigame(*target) : levels.GetLastMinigame();
        progress = target ? std::optional(levels.GetLocalUnlockProgress(*target)) : std::nullopt;
    }
    // Kept after the step back above, so the buttons and the reports speak of the same game that
    // the popup shows.
    _unlockingMiniGameType = target;
    LevelWinGoalList goals = GatherUpdatedDailyGoals();
    // The pair holds the gained stars first and the needed stars second.
    const std::int32_t neededStars = progress ? progress->second : 0;
    const std::int32_t gainedStars = progress ? progress->first : 0;
    LevelSequenceEntry sequenceEntry =
        levels.GetMinigameSequenceLevel(levels.CurrentlyPlayingMinigame(), levels.CurrentlyPlayingLevelIndexInSequence());
    // An entry past the sequence's end names no game: the next button plays the game just won.
    if (sequenceEntry.Id() == Guid::Empty) sequenceEntry.MiniGameType = levels.CurrentlyPlayingMinigame();
    const std::int32_t levelIndex = levels.GetCurrentlyPlayingLevelIndex();
    const bool hasNewGamesOnHomeScreen = levels.HasNewlyUnlockedMinigames();
    const std::int32_t endOfContentStars = levels.Model() ? levels.Model()->BeyondContentStarCount : 0;
    const bool isFirstStartGranted = gainedStars == 1 && levels.AreAllMinigamesLocked();
    const bool isFirstGameUnlock = levels.GetUnlockedByPlayerGameCount() == 1 && levels.UnlockedSequenceLastLevelWin();
    // Judged after the step back: a win that has just unlocked a game still has that game as its
    // target, so it does not count as the end of the content.
    const bool isEndOfContent = !target || !progress;
    if (const auto& won = _config.WinCommandResult())
        _shouldShowTutorialGift = _livesDataProvider->IsTutorialCompletionGiftEarnedFor(won->JustWonMiniGame, won->JustWonLevelIndex);
    // The goals are moved into the view, so the list must not be read after this call.
    if (LevelWinPopUpView* view = View())
        view->Configure(target, neededStars, gainedStars, hasNewGamesOnHomeScreen, isEndOfContent, endOfContentStars,
                        isFirstStartGranted, isFirstGameUnlock, std::move(goals), sequenceEntry, levelIndex);
    // The base class shows the view last, when the parameters are already in place.
    ScreenPresenterBase::ShowView(std::move(callbacks));
}

void LevelWinPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    LevelWinPopUpView* view = View();
    if (!view) return;
    // The handlers capture this, so the connections are kept in members that Dispose can empty.
    _nextClicked = view->OnNextBtnClicked.Connect([this] { ProceedBtn(); });
    _homeClicked = view->OnHomeBtnClicked.Connect([this] { ProceedHomeBtn(); });
    _unlockGameClicked = view->OnUnlockGameBtnClicked.Connect([this] { ProceedOpenUnlockGame(); });
    _nextButtonAppeared = view->OnNextButtonAppear.Connect([this](bool hasUnlockedGame) { ProceedNextButtonAppear(hasUnlockedGame); });
    _giftSlotReady = view->OnGiftSlotReady.Connect([this] { ProceedGiftSlotReady(); });
}

void LevelWinPopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _nextClicked = {};
    _homeClicked = {};
    _unlockGameClicked = {};
    _nextButtonAppeared = {};
    _giftSlotReady = {};
}

// The rate-us popup is held back when the win unlocked a game or the player is already leaving.
void LevelWinPopUpPresenter::ProceedNextButtonAppear(bool hasUnlockedGame) {
    if (hasUnlockedGame || _hasLeft) return;
    auto& rateUs = ShowRateUsCommandExtensions::GetShowRateUsCommand(*_commandService);
    // The command decides whether it is time to ask, and it is executed before the popup opens; a
    // refusal opens nothing.
    if (!rateUs.CanExecute()) return;
    rateUs.Execute();
    UiManager()->OpenScreen(ScreenIds::RateUsPopUp, std::make_shared<RateUsPopUpPresenter>(Context()));
}

// The view's sequence pauses at this point until ResumeAfterGiftSlot is called. Both paths lead
// there: at once with false when there is no gift, or with true from the gift popup's callback.
void LevelWinPopUpPresenter::ProceedGiftSlotReady() {
    LevelWinPopUpView* view = View();
    if (!view) return;
    if (!_shouldShowTutorialGift || _hasLeft) {
        view->ResumeAfterGiftSlot(false);
        return;
    }
    // Cleared before the popup opens, so a repeated signal resumes the sequence and does not give
    // a second popup.
    _shouldShowTutorialGift = false;
    // The callback holds a reference to the view and not this, because the popup below may be gone
    // by the time it runs; Get is then tested for null.
    engine::Ref<LevelWinPopUpView> resumed(view);
    UiManager()->OpenScreen(ScreenIds::LivesGiftPopUp,
                            std::make_shared<InfiniteLivesGiftPresenter>(Context(), GiftKind::EndOfTutorialGrant, [resumed] {
                                if (LevelWinPopUpView* shown = resumed.Get()) shown->ResumeAfterGiftSlot(true);
                            }));
}

// The flag and the unsubscribing come before the close, so a further click cannot start a second
// way out. Callers send their report and copy their command first and use no member afterwards.
void LevelWinPopUpPresenter::Leave() {
    _hasLeft = true;
    if (LevelWinPopUpView* view = View()) view->Unsubscribe();
    UiManager()->CloseTopWindow();
}

void LevelWinPopUpPresenter::ProceedBtn() {
    if (_hasLeft) return;
    // The unlock choice preloaded the new game in place of the menu: the menu comes back. Only
    // after an unlock, and never the scene being played (a locked game can be played here).
    const LevelWinPopUpView* view = View();
    if (_unlockingMiniGameType && view && view->Params() && view->Params()->UnlockedGame() &&
        MiniGameTypeExtensions::ToGameStateType(*_unlockingMiniGameType) != _gameStateService->CurrentState()) {
        // The unload is started before the preload, and neither is awaited, so the popup can close
        // while they run.
        RunAsync(std::make_shared<UnloadPreloadedStateCommand>(MiniGameTypeExtensions::ToGameStateType(*_unlockingMiniGameType))).Forget();
        RunAsync(std::make_shared<PreloadGameStateCommand>(GameStateType::Main)).Forget();
    }
    TrackLevelResultAction("nextLevel");
    // Closing disposes of this presenter: the command is taken first.
    std::shared_ptr<ICommand> next = _config.OnNextBtnClicked();
    Leave();
    // A null command simply leaves the popup closed.
    if (next) CommandExtensions::StartCommand(std::move(next));
}

// Follows the same order as the next button, but leaves the preloaded state as it is.
void LevelWinPopUpPresenter::ProceedHomeBtn() {
    if (_hasLeft) return;
    TrackLevelResultAction("home");
    std::shared_ptr<ICommand> home = _config.OnHomeBtnClicked();
    Leave();
    if (home) CommandExtensions::StartCommand(std::move(home));
}

// Without lives the lives popup opens over this one; any other refusal leaves it as it is.
void LevelWinPopUpPresenter::ProceedOpenUnlockGame() {
    if (_hasLeft || !_unlockingMiniGameType) return;
    LevelStartOrLives::Request request;
    request.Game = *_unlockingMiniGameType;
    request.LivesSource = LivesCenterPopUpCommand::Source::WinScreen;
    // The flag is set inside the callback and not before the call, so a refused start leaves the
    // popup's buttons working.
    LevelStartOrLives::Run(Context(), request, [this](StartMinigameCommand&) {
        _hasLeft = true;
        if (LevelWinPopUpView* view = View()) view->Unsubscribe();
        // The report is taken now: the presenter is gone once the popup has closed.
        std::function<void()> track = [analytics = _analyticsService, levels = _levelProgressionDataProvider, target = _unlockingMiniGameType] {
            Track(*analytics, *levels, target, "newMode");
        };
        StartUnlockGame(*_unlockingMiniGameType, _commandService, _gameStateService, std::move(track)).Forget();
    });
}

// Works from its parameters alone, since the presenter does not outlast the awaited close. The
// steps are strictly ordered: close, report, then start the level.
engine::Task<void> LevelWinPopUpPresenter::StartUnlockGame(MiniGameType target, CommandService* commands, IGameStateService* gameStates,
                                                           std::function<void()> track) {
    std::shared_ptr<ICommand> close = CommandBase::Create<CloseTopWindowCommand>(true);
    co_await close->ExecuteAsync();
    track();
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(*commands, target);
    // Asked again because the state may have changed during the close. The report has already been
    // sent, whatever the answer is.
    if (!start.CanExecute()) co_return;
    // The change of state waits for the start's callback, so a level that was not started is never
    // switched to. The captures are copies, as the callback may run after this coroutine has
    // ended.
    start.Execute([gameStates, target](const StartMinigameCommand::Result&, const CommandContext&) {
        gameStates->ChangeState(MiniGameTypeExtensions::ToGameStateType(target)).Forget();
    });
}

void LevelWinPopUpPresenter::TrackLevelResultAction(const std::string& action) {
    Track(*_analyticsService, *_levelProgressionDataProvider, _unlockingMiniGameType, action);
}

// Takes everything as arguments so that it also works once the presenter is gone, as in the unlock
// path.
void LevelWinPopUpPresenter::Track(IAnalyticsService& analytics, const LevelProgressionDataProvider& levels,
                                   std::optional<MiniGameType> target, const std::string& action) {
    // Without a target the report carries 0 and 0. These numbers come from GetUnlockProgress,
    // while ShowView uses GetLocalUnlockProgress, so they need not match the stars on the popup.
    const auto progress = target ? levels.GetUnlockProgress(*target) : LevelProgressionDataProvider::UnlockProgress{0, 0};
    analytics.TrackLevelResultAction("win", action, levels.GetLevelIndex(levels.CurrentlyPlayingMinigame()), target, progress.first,
                                     progress.second, levels.UnlockedSequenceLastLevelWin());
}

}  // namespace parlor
