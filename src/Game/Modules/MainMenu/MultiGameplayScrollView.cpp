/*
 * Feeds a recycling list with rows of game cards, answers taps on them and turns an accepted tap
 * into a game start. Configure stores the services and game lists that the other methods read, and
 * GetMinigameEntry maps a row and slot to what one card shows. A tap enters through
 * OnMinigameClicked and ends in a hint, the first-game sequence or a start popup; starts other
 * than the framework popup's leave through PlayGameClicked. _isSelectionLocked covers the
 * asynchronous part of that path, so whatever ends it has to clear the lock. Callbacks that may
 * outlive the grid hold an engine::Ref and look it up again before touching members.
 */
#include "Game/Modules/MainMenu/MultiGameplayScrollView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Commands/PreloadGameStateCommand.h"
#include "Commands/UnloadPreloadedStateCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"
#include "Game/Modules/LevelProgression/AdvanceUnlockSequenceCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/LevelProgression/SelectInitialMinigameCommand.h"
#include "Game/Modules/LevelProgression/SetSequenceIndexCommand.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/MainMenu/MultiGameplayCellView.h"
#include "Game/Modules/MainMenu/MultiGameplayRowCellView.h"
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"
#include "Game/Modules/MainMenu/InitialChoiceSequence.h"
#include "Game/Modules/MainMenu/StarUnlockSequence.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Schemas/GeneratedCode/MinigameSelected.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/AudioService/IGlobalAudio.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/BlimpTextManager.h"
#include "Ui/PopUps/Framework/FrameworkPopupOpening.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/Framework/StartMinigamePopupReference.h"
#include "Ui/PopUps/StartMinigamePopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/CountText.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

// A preload that fails leaves the start popup up; the state change then loads the scene itself.
engine::Task<void> Preload(GameStateType state) {
    // Errors stop here because some callers drop the task with Forget and another awaits it before
    // opening the game; for that one, a thrown std::exception must not cancel the start.
    try {
        PreloadGameStateCommand preload(state);
        if (preload.CanExecute()) co_await preload.ExecuteAsync();
    } catch (const std::exception& e) {
        ELog::LogError(std::string("[MultiGameplayScrollView] The preload failed: ") + e.what());
    }
}

engine::Task<void> Unload(GameStateType state) {
    UnloadPreloadedStateCommand unload(state);
    if (unload.CanExecute()) co_await unload.ExecuteAsync();
}

}  // namespace

// Rounds up, so a part-filled last row still counts: 5 cards in 2 columns give (5 + 1) / 2 = 3
// rows, 4 cards give 5 / 2 = 2, and no cards give 0. The guard keeps a column count of 0 out of
// the division.
int MultiGameplayScrollView::RowCount(int cards, int columnCount) {
    if (columnCount <= 0) return 0;
    return (cards + columnCount - 1) / columnCount;
}

void MultiGameplayScrollView::Configure(LevelProgressionDataProvider& levelProgressionProvider, ContextBase& context,
                                        IGlobalAudio* globalAudio, TutorialView* tutorialView, const MainMenuAnimationData& menuConfig,
                                        CommandService& commandService, DGEDataProvider* dgeDataProvider) {
    _levelProgressionProvider = &levelProgressionProvider;
    _context = &context;
    _globalAudio = globalAudio;
    _tutorialView = tutorialView;
    _commandService = &commandService;
    _dgeDataProvider = dgeDataProvider;
    // These three lookups may come back null, and each later use checks for that: without
    // analytics no event is sent, without mastery no badge shows, and without the playable-games
    // service each game counts as playable.
    _analyticsService = context.TryGetService<IAnalyticsService>();
    _masteryDataProvider = context.TryGetService<MasteryDataProvider>();
    _playableMiniGames = context.TryGetService<PlayableMiniGamesService>();
    const StartGameConfig* startConfig = StartConfig();
    // Both flags keep the value they had at this set-up, while the other start settings are read
    // through StartConfig at the moment they are needed.
    _showProgressAnimation = startConfig && startConfig->ShowMainMenuProgressAnimation;
    _showGamesWithoutBoard = startConfig && startConfig->ShowGamesWithoutBoard;
    // Replacing the lists ends the life of the old placeholder elements, so an Entry fetched
    // before this call must not be kept: its Placeholder points into the old vector.
    _minigames = levelProgressionProvider.GetMinigameConfigs();
    _placeholderMinigames = levelProgressionProvider.GetPlaceHolderMinigameConfigs();

    // One-time wiring. Configure runs on each set-up of the screen, and without this flag the row
    // listener would be connected again each time. It comes before Refresh so that rows made by
    // that reload already find the data source and the listener.
    if (!_isConfigured) {
        if (engine::GameObject* background = _views.selectBackgroundButton.Get()) background->SetActive(false);
        if (engine::RecyclingScrollList* list = _views.gridScrollList.Get()) {
            list->SetDataSource(this);
            engine::Ref<MultiGameplayScrollView> self(this);
            _rowInstantiated = list->CellInstantiated().Connect([self](engine::GameObject& cell) {
                MultiGameplayScrollView* grid = self.Get();
                if (auto* row = cell.GetComponent<MultiGameplayRowCellView>(); row && grid) row->Configure(*grid);
                // Over the rows made after it.
                if (engine::Image* indicator = grid ? grid->_views.scrollIndicator.Get() : nullptr)
                    indicator->GetGameObject().SetAsLastSibling();
            });
        }
        PlaceScrollIndicator();
        _isConfigured = true;
    }
    // Needs the lists, the provider and the context stored above, since the reload asks this
    // object for row counts and cells.
    Refresh();
    // Follows the refresh, so the sequence starts on a grid that already shows the current lists.
    // A visit that brought no new stars skips it.
    if (_showProgressAnimation && menuConfig.RewardsDelta > 0) PlayStarUnlockSequence(menuConfig.RewardsDelta);
    // One listener however often the grid is set up.
    if (!_commandExecuted.Connected()) {
        engine::Ref<MultiGameplayScrollView> self(this);
        // Both results come from commands on the unlock sequence, which can change what cards
        // show. A dynamic_cast to any other result type gives null, so unrelated commands don't
        // rebuild the rows.
        _commandExecuted = commandService.CommandExecuted.Connect([self](const VTCommand<>::Result& result, const CommandContext&) {
            MultiGameplayScrollView* grid = self.Get();
            if (grid && (dynamic_cast<const SetSequenceIndexCommand::Result*>(&result) ||
                         dynamic_cast<const AdvanceUnlockSequenceCommand::Result*>(&result)))
                grid->Reload();
        });
    }
    // A lock left over from an earlier visit, such as a start that moved on to a game, would
    // otherwise make the grid ignore taps when the menu returns.
    _isSelectionLocked = false;
}

// Looks the config up on each call instead of caching it, so callers have to handle null every
// time; they treat it as the setting being off.
const StartGameConfig* MultiGameplayScrollView::StartConfig() const {
    ContextBase* context = _context.Get();
    auto* configs = context ? context->TryGetService<ConfigService>() : nullptr;
    return configs ? configs->GetConfigSingleton<StartGameConfig>() : nullptr;
}

engine::RectTransform* MultiGameplayScrollView::ScrollContent() const {
    engine::ScrollRect* scroll = _views.scrollRect.Get();
    return scroll ? scroll->Content() : nullptr;
}

void MultiGameplayScrollView::PlaceScrollIndicator() {
    engine::Image* indicator = _views.scrollIndicator.Get();
    engine::RecyclingScrollList* list = _views.gridScrollList.Get();
    engine::RectTransform* content = ScrollContent();
    if (!indicator || !list || !content) return;
    // As a child of the content it moves with the rows. Rows created later would be drawn over it,
    // which is why the row listener moves it back to the last sibling.
    indicator->GetGameObject().SetParent(&content->GetGameObject(), false);
    engine::RectTransform* rect = indicator->GetGameObject().EnsureRectTransform();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Measured down from the top centre of the content, hence the minus sign. With no padding and
    // the default height of 540, two rows put it at y = -1080, on the seam between the second and
    // third rows.
    rect->SetAnchoredPosition({0, -(list->PaddingStart() + _views.cellHeight * ScrollIndicatorRows)});
    indicator->SetRaycastTarget(false);
    indicator->SetEnabled(true);
}

void MultiGameplayScrollView::OnDestroy() {
    _commandExecuted.Disconnect();
    _rowInstantiated.Disconnect();
}

// A cell of the list is a whole row, not a card. Games and placeholders are counted together, so
// placeholders fill the gap after the last game: 7 games and 1 placeholder in 2 columns make 4
// rows.
int MultiGameplayScrollView::GetNumberOfCells(engine::RecyclingScrollList&) {
    return RowCount(static_cast<int>(_minigames.size() + _placeholderMinigames.size()), _views.columnCount);
}

float MultiGameplayScrollView::GetCellSize(engine::RecyclingScrollList&, int) { return _views.cellHeight; }

engine::GameObject* MultiGameplayScrollView::GetCellView(engine::RecyclingScrollList& list, int dataIndex) {
    engine::GameObject* cell = list.DequeueCell(_views.rowSlotPrefab);
    if (auto* row = cell ? cell->GetComponent<MultiGameplayRowCellView>() : nullptr) {
        // The cell may have shown another row before it was recycled, so the new index has to be
        // in place before the cards are refreshed from it.
        row->SetDataIndex(dataIndex);
        row->RefreshCellView();
    }
    return cell;
}

engine::GameObject* MultiGameplayScrollView::RowView(int row) const {
    engine::RecyclingScrollList* list = _views.gridScrollList.Get();
    return list ? list->ActiveCell(row) : nullptr;
}

// Reads the progression afresh on each call, so the result is a snapshot. An index past both lists
// gives an entry without view info, which is normal for the spare slots of the last row.
MultiGameplayScrollView::Entry MultiGameplayScrollView::GetMinigameEntry(int row, int slot) const {
    Entry entry;
    if (_views.columnCount <= 0 || row < 0 || slot < 0) return entry;
    // Cards are numbered row by row: with 2 columns, row 1 and slot 1 give index 3. The negative
    // checks above matter because the casts to an unsigned type would turn -1 into a huge index.
    const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(_views.columnCount) + static_cast<std::size_t>(slot);
    if (index >= _minigames.size()) {
        // The index is at least the number of games here, so the subtraction can't wrap. With 3
        // games, index 3 becomes placeholder 0. Such an entry keeps the default Locked state,
        // which decides how a tap on it is answered.
        if (index - _minigames.size() < _placeholderMinigames.size()) entry.Placeholder = &_placeholderMinigames[index - _minigames.size()];
        return entry;
    }
    const MinigameConfig* game = _minigames[index];
    entry.Game = game;
    if (!_levelProgressionProvider) return entry;
    const LevelProgressionDataProvider& progression = *_levelProgressionProvider;
    const MiniGameType type = game->MiniGameType;
    const auto local = progression.GetLocalUnlockProgress(type);
    entry.LocalStarProgress = local.first;
    entry.LocalStarMax = local.second;
    const auto unlock = progression.GetUnlockProgress(type);
    entry.StarsOwned = unlock.first;
    entry.UnlockAmount = unlock.second;
    entry.State = progression.GetMinigameState(type);
    entry.IsNew = progression.IsNewlyUnlockedMinigame(type);
    entry.LevelIndex = progression.GetLevelIndex(type);
    entry.IsMostPlayed = progression.GetMostPlayedMinigame(true) == type;
    // Until a first game is chosen, the leading cards are on offer: a selection count of 4 covers
    // indices 0 to 3. This doesn't depend on State, so a card can be an initial choice while the
    // progression still reports it as locked.
    entry.IsInitialChoice = !progression.HasSelectedInitialMinigame() &&
                            static_cast<std::int32_t>(index) < progression.InitialMinigameSelectionCount();
    entry.HasDailyGoal = entry.State == LevelSequenceState::Unlocked && _dgeDataProvider && _dgeDataProvider->HasIncompleteGoal(type);
    entry.IsPlayable = !_playableMiniGames || _playableMiniGames->CanStart(type, _showGamesWithoutBoard);
    if (_masteryDataProvider && entry.State == LevelSequenceState::Unlocked) {
        std::int32_t badgeIndex = 0;
        const MasteryProgressionEntry* badge = _masteryDataProvider->GetCurrentlyUnlockedBadge(type, badgeIndex);
        // Index 0 leaves the badge empty even when the provider returns an entry for it.
        if (badge && badgeIndex != 0) entry.Badge = badge;
    }
    return entry;
}

bool MultiGameplayScrollView::IsTutorialViewActive() const {
    TutorialView* view = _tutorialView.Get();
    return view && view->GetGameObject().ActiveInHierarchy();
}

void MultiGameplayScrollView::SpawnBlimp(MultiGameplayCellView& card, const char* text) {
    engine::RectTransform* rect = card.TweenContainer();
    if (!rect) rect = card.GetGameObject().EnsureRectTransform();
    BlimpTextManager::SpawnBlimpOnScreen(*rect, text);
}

// Works in stages: a locked grid drops the tap, a playable first choice goes to its own sequence,
// cards that can't start float a hint, and what remains takes the lock and starts. The entry is
// fetched anew, so the answer follows the current progression and not what the card last drew.
void MultiGameplayScrollView::OnMinigameClicked(int row, int slot, MultiGameplayCellView& card) {
    if (_isSelectionLocked) return;
    const Entry entry = GetMinigameEntry(row, slot);
    if (entry.IsInitialChoice) {
        if (!entry.Game) return;
        if (entry.IsPlayable) {
            if (IsTutorialViewActive()) _tutorialView->GetGameObject().SetActive(false);
            PlayInitialSelectMinigameSequence(entry, row, slot);
            return;
        }
    }
    // A game without its scene yet cannot be started from its card.
    const bool playable = entry.Game && entry.IsPlayable;
    // An initial choice gets this far only when it isn't playable. Treating it as unlocked sends
    // it to the coming-soon hint below instead of the earn-stars text its stored state might pick.
    const LevelSequenceState state = entry.IsInitialChoice ? LevelSequenceState::Unlocked : entry.State;
    if (state == LevelSequenceState::Unlocked && !playable) {
        SpawnBlimp(card, entry.Game ? GameComingSoonText : ComingSoonText);
        return;
    }
    switch (state) {
        case LevelSequenceState::Locked:
            // Placeholders land here through their default state, which is why the text depends on
            // whether there is a game.
            SpawnBlimp(card, entry.Game ? LockedGameText : ComingSoonText);
            _isSelectionLocked = false;
            return;
        case LevelSequenceState::Unlocking:
            SpawnBlimp(card, UnlockingGameText);
            _isSelectionLocked = false;
            return;
        case LevelSequenceState::Unlocked: break;
    }
    // Taken only once the tap is sure to start something. Hints leave the grid open, so the player
    // can tap another card straight away.
    _isSelectionLocked = true;
    if (_globalAudio) _globalAudio->PlayButtonClickSfx();
    // The dereference holds because an Unlocked state without a playable game has already returned
    // above.
    const MinigameConfig& config = *entry.Game;
    if (IsTutorialViewActive()) {
        _tutorialView->GetGameObject().SetActive(false);
        engine::Ref<MultiGameplayScrollView> self(this);
        const MinigameConfig* chosen = &config;
        // The lambda captures nothing and takes its data as parameters: a coroutine keeps copies
        // of its parameters in its frame, while captures would vanish with the temporary lambda at
        // the first suspension. The grid is looked up again after the wait because it may be gone
        // by then.
        [](engine::Ref<MultiGameplayScrollView> grid, const MinigameConfig* game) -> engine::Task<void> {
            co_await Preload(MiniGameTypeExtensions::ToGameStateType(game->MiniGameType));
            if (MultiGameplayScrollView* owner = grid.Get()) owner->OpenInitialMinigame(*game);
        }(self, chosen).Forget();
        return;
    }
    OpenMinigamePlayPopup(config);
}

void MultiGameplayScrollView::PlayInitialSelectMinigameSequence(const Entry& entry, int row, int slot) {
    if (!entry.Game || _views.columnCount <= 0) return;
    _isSelectionLocked = true;
    const MinigameConfig* config = entry.Game;
    const int index = row * _views.columnCount + slot;
    // Started without waiting, so loading runs alongside the card animation instead of after it.
    Preload(MiniGameTypeExtensions::ToGameStateType(config->MiniGameType)).Forget();
    if (_globalAudio) _globalAudio->PlayButtonClickSfx();
    engine::Ref<MultiGameplayScrollView> self(this);
    // Either card may be null, as FindCard finds a card only while its row is shown. With 2
    // columns, a tap on row 1, slot 0 passes index 2 and swaps that card with card 0.
    ChoiceSequence().Play(FindCard(index), FindCard(0), _globalAudio, _views.newMinigameUnlockedClip, [self, index, config] {
        MultiGameplayScrollView* grid = self.Get();
        if (!grid) return;
        if (grid->_commandService) {
            // The choice is recorded before the game opens, so listeners of PlayGameClicked run
            // with it already stored. If the command can't execute, the game still opens.
            auto& command = SelectInitialMinigameCommandExtensions::GetSelectInitialMinigameCommand(*grid->_commandService, index);
            if (command.CanExecute()) command.Execute();
        }
        grid->OpenInitialMinigame(*config);
    });
}

void MultiGameplayScrollView::OpenMinigamePlayPopup(const MinigameConfig& config) {
    SendAnalyticsOnMinigameSelected(config);
    ContextBase* context = _context.Get();
    if (!context) {
        // The caller took the lock before coming here, and no popup will open to release it later.
        _isSelectionLocked = false;
        return;
    }
    const MiniGameType game = config.MiniGameType;
    engine::Ref<MultiGameplayScrollView> self(this);
    const StartGameConfig* startConfig = StartConfig();
    if (startConfig && startConfig->UseNewStartScreen) {
        // The framework start popup preloads, starts the level and changes the state itself.
        OpenFrameworkStartPopup(self, game).Forget();
        return;
    }
    const MinigameConfig* chosen = &config;
    // Both callbacks hold a Ref and not this, since the popup may outlast the grid. The config is
    // held by pointer, so it has to stay valid while the popup is open.
    auto play = [self, chosen] {
        MultiGameplayScrollView* grid = self.Get();
        if (!grid) return;
        grid->_isSelectionLocked = false;
        grid->PlayGameClicked.Emit(*chosen);
    };
    auto closed = [self, game] {
        if (MultiGameplayScrollView* grid = self.Get()) grid->_isSelectionLocked = false;
        // Runs even when the grid is gone, as the preloaded state has to be released either way.
        // It needs just the game type, which was copied into the callback.
        Unload(MiniGameTypeExtensions::ToGameStateType(game)).Forget();
    };
    context->GetService<IUiManagerService>().OpenScreen(
        ScreenIds::StartMinigamePopUp,
        std::make_shared<StartMinigamePopUpPresenter>(*context, config, std::move(play), std::move(closed), false));
    Preload(MiniGameTypeExtensions::ToGameStateType(game)).Forget();
}

// Static with a Ref parameter, so the coroutine doesn't depend on the grid staying alive while the
// popup is open. The lock taken by the tap is held across the whole wait.
engine::Task<void> MultiGameplayScrollView::OpenFrameworkStartPopup(engine::Ref<MultiGameplayScrollView> self, MiniGameType game) {
    engine::Task<void> shown = FrameworkPopupOpening::OpenLogged(PopupConstants::StartMinigamePopup.LoadAndOpen(game),
                                                                 "[MultiGameplayScrollView] The start popup failed: ", true);
    co_await shown;
    if (MultiGameplayScrollView* grid = self.Get()) grid->_isSelectionLocked = false;
}

void MultiGameplayScrollView::OpenInitialMinigame(const MinigameConfig& config) {
    // Released before the signal, so a listener that locks the grid again during the emit isn't
    // overruled afterwards.
    _isSelectionLocked = false;
    SendAnalyticsOnMinigameSelected(config);
    PlayGameClicked.Emit(config);
}

void MultiGameplayScrollView::SendAnalyticsOnMinigameSelected(const MinigameConfig& config) {
    if (!_analyticsService) return;
    std::int64_t unlocked = 0;
    if (_levelProgressionProvider)
        for (const MinigameConfig* game : _minigames)
            unlocked += _levelProgressionProvider->GetMinigameState(game->MiniGameType) == LevelSequenceState::Unlocked;
    // A count of 0, from a missing provider or no unlocked game, is sent as an absent value and
    // not as the number 0.
    _analyticsService->TrackEvent(MinigameSelected(_analyticsService->SessionLevelsPlayed(), config.MiniGameType,
                                                   unlocked >= 1 ? std::optional<std::int64_t>(unlocked) : std::nullopt));
}

// The reverse of the numbering in GetMinigameEntry: with 2 columns, index 5 is row 2, slot 1.
// Callers have to expect null, because the row may be scrolled out of view or hold fewer cards.
MultiGameplayCellView* MultiGameplayScrollView::FindCard(int dataIndex) const {
    if (_views.columnCount <= 0 || dataIndex < 0) return nullptr;
    engine::GameObject* rowObject = RowView(dataIndex / _views.columnCount);
    auto* row = rowObject ? rowObject->GetComponent<MultiGameplayRowCellView>() : nullptr;
    const auto slot = static_cast<std::size_t>(dataIndex % _views.columnCount);
    return row && slot < row->Slots().size() ? row->Slots()[slot] : nullptr;
}

void MultiGameplayScrollView::ShowTopProgress(int progress, int max) {
    if (engine::Slider* slider = _views.nextGameSlider.Get()) {
        slider->SetMaxValue(static_cast<float>(max));
        slider->SetValue(static_cast<float>(progress));
    }
    if (engine::Text* text = _views.nextGameSliderText.Get()) text->SetText(CountText::OutOf(progress, max));
}

// Creates the component on first use. The query methods below read the Ref directly, so asking
// about a sequence that hasn't run doesn't add one to the object.
StarUnlockSequence& MultiGameplayScrollView::StarSequence() {
    if (!_starSequence) _starSequence = GetGameObject().GetOrAddComponent<StarUnlockSequence>();
    return *_starSequence.Get();
}

InitialChoiceSequence& MultiGameplayScrollView::ChoiceSequence() {
    if (!_initialChoiceSequence) _initialChoiceSequence = GetGameObject().GetOrAddComponent<InitialChoiceSequence>();
    return *_initialChoiceSequence.Get();
}

void MultiGameplayScrollView::PlayStarUnlockSequence(int starRewardCount) {
    // Also returns the list to its starting position, so the sequence begins from the same place
    // wherever the player had scrolled.
    Reload();
    StarSequence().Play(*this, starRewardCount);
}

const std::vector<UnlockSequenceEntry>& MultiGameplayScrollView::SequenceEntries() const {
    // The method returns a reference, so the empty result needs storage that outlives the call.
    static const std::vector<UnlockSequenceEntry> none;
    const StarUnlockSequence* sequence = _starSequence.Get();
    return sequence ? sequence->Entries() : none;
}

bool MultiGameplayScrollView::IsStarSequencePlaying() const {
    const StarUnlockSequence* sequence = _starSequence.Get();
    return sequence && sequence->IsPlaying();
}

#if defined(PARLOR_TEST_SEAMS)
int MultiGameplayScrollView::ArrivedStars() const {
    const StarUnlockSequence* sequence = _starSequence.Get();
    return sequence ? sequence->ArrivedStars() : 0;
}
#endif

bool MultiGameplayScrollView::IsInitialChoicePlaying() const {
    const InitialChoiceSequence* sequence = _initialChoiceSequence.Get();
    return sequence && sequence->IsPlaying();
}

void MultiGameplayScrollView::UpdateTopHudProgressBar() {
    engine::GameObject* container = _views.nextGameSliderContainer.Get();
    if (!container || !_levelProgressionProvider) return;
    const StartGameConfig* startConfig = StartConfig();
    const bool show = _levelProgressionProvider->HasSelectedInitialMinigame() && startConfig && startConfig->ShowMainMenuProgressBar;
    container->SetActive(show);
    // The offset is changed relative to its current value, so it may move only when visibility
    // flips; repeated calls would otherwise shrink the grid each time. With a bar height of 100, a
    // top offset of 0 becomes -100 on show and returns to 0 on hide.
    if (show != _barTakesTop) {
        if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
            const engine::Vector2 top = rect->OffsetMax();
            rect->SetOffsetMax({top.x, top.y + (show ? -1.0f : 1.0f) * _views.nextGameBarHeight});
        }
        _barTakesTop = show;
    }
    if (!show) return;
    engine::Slider* slider = _views.nextGameSlider.Get();
    engine::Text* text = _views.nextGameSliderText.Get();
    engine::Image* preview = _views.nextGameImagePreview.Get();
    engine::Text* hint = _views.nextGameSliderHint.Get();
    const std::optional<MiniGameType> unlocking = _levelProgressionProvider->UnlockingMiniGame();
    // Null both when nothing is being unlocked and when the unlocking game has no config; either
    // way the bar falls through to its all-unlocked look.
    const MinigameConfig* game = unlocking ? _levelProgressionProvider->GetMinigameConfig(*unlocking) : nullptr;
    if (game) {
        const auto local = _levelProgressionProvider->GetLocalUnlockProgress(*unlocking);
        if (slider) {
            slider->SetMaxValue(static_cast<float>(local.second));
            slider->SetValue(static_cast<float>(local.first));
        }
        if (text) text->SetText(CountText::OutOf(local.first, local.second));
        if (preview) {
            preview->GetGameObject().SetActive(true);
            AssetReferencesExtensions::LoadIntoImageWhenSet(game->GameSpriteSmallRef, preview);
        }
        if (hint) hint->SetText(UnlockingPrefix + game->Name);
        return;
    }
    if (slider) {
        // A maximum and value of 1 show a full bar. The text then counts the stars earned beyond
        // the content, or 0 without a model.
        slider->SetMaxValue(1);
        slider->SetValue(1);
    }
    const LevelProgressionModel* model = _levelProgressionProvider->Model();
    if (text) text->SetText(std::to_string(model ? model->BeyondContentStarCount : 0));
    if (preview) preview->GetGameObject().SetActive(false);
    if (hint) hint->SetText(AllUnlockedText);
}

void MultiGameplayScrollView::Reload() {
    engine::RecyclingScrollList* list = _views.gridScrollList.Get();
    if (!list) return;
    // Rebuilds first and then goes to position 0, so any caller loses the player's scroll
    // position.
    list->ReloadData();
    list->SetScrollPosition(0);
}

void MultiGameplayScrollView::Refresh() {
    // The bar goes first because showing or hiding it changes the grid's top edge, which is then
    // settled before the rows are rebuilt.
    UpdateTopHudProgressBar();
    Reload();
}

void MultiGameplayScrollView::SetScrollRectEnabled(bool enabled) {
    if (engine::ScrollRect* scroll = _views.scrollRect.Get()) scroll->SetEnabled(enabled);
}

}  // namespace parlor
