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
#include "Game/Modules/MainMenu/StarUnlockPlan.h"
#include "Game/Modules/Mastery/MasteryDataProvider.h"
#include "Schemas/GeneratedCode/MinigameSelected.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/AudioService/IGlobalAudio.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/HapticsService/HapticEffect.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/BlimpTextManager.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/Framework/StartMinigamePopupReference.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/PopUps/StartMinigamePopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/Logging/ELog.h"
#include "engine/anim/Animator.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

constexpr engine::Vector2 CardSize{490, 510};
constexpr float RowWidth = 1020;

engine::Text* CardLabel(engine::GameObject& parent, const char* name, float size, float y, engine::Color color) {
    engine::Text* text = PopUpLayout::Label(parent, name, size, y, CardSize.x - 30);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return text;
}

engine::GameObject* Badge(engine::GameObject& parent, const char* name, const char* text, engine::Vector2 position,
                          engine::Vector2 size, engine::Color color) {
    engine::GameObject* badge = PopUpLayout::Box(parent, name, position, size);
    auto* back = badge->AddComponent<engine::Image>();
    back->SetSprite("rounded_rect");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor(color);
    back->SetRaycastTarget(false);
    if (text) {
        engine::Text* label = CardLabel(*badge, "Text", 26, 0, {1, 1, 1, 1});
        label->GetGameObject().GetComponent<engine::RectTransform>()->SetSizeDelta(size);
        label->SetText(text);
    }
    badge->SetActive(false);
    return badge;
}

void BuildCard(engine::GameObject& card) {
    auto* view = card.AddComponent<MultiGameplayCellView>();
    MultiGameplayCellView::Parts parts;
    engine::GameObject* container = PopUpLayout::Box(card, "TweenContainer", {0, 0}, CardSize);
    parts.tweenContainer = container->GetComponent<engine::RectTransform>();
    auto* back = container->AddComponent<engine::Image>();
    back->SetSprite("rounded_rect");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor({0.97f, 0.95f, 0.9f, 1});
    auto* button = container->AddComponent<engine::Button>();
    button->SetTargetGraphic(back);
    auto* uiButton = container->AddComponent<UiButton>();
    uiButton->SetButton(button);
    container->AddComponent<AutomatedInteractionId>(MultiGameplayCellView::CardButtonId);
    parts.tileBgButton = uiButton;

    parts.gameImage = PopUpLayout::Picture(*container, "GameImage", "white", {0, 60}, {300, 300}, {1, 1, 1, 1});
    parts.gameNameText = CardLabel(*container, "Name", 40, -140, {0.25f, 0.2f, 0.35f, 1});
    parts.gameNameDisabledText = CardLabel(*container, "NameDisabled", 40, -140, {0.55f, 0.53f, 0.58f, 1});
    parts.lockOverlay = PopUpLayout::Box(*container, "LockOverlay", {0, 60}, {300, 300});
    {
        auto* shade = parts.lockOverlay->AddComponent<engine::Image>();
        shade->SetSprite("rounded_rect");
        shade->SetType(engine::ImageMode::Sliced);
        shade->SetColor({0.1f, 0.1f, 0.15f, 0.55f});
        shade->SetRaycastTarget(false);
        PopUpLayout::Picture(*parts.lockOverlay, "Lock", "lock", {0, 0}, {120, 120}, {1, 1, 1, 1});
    }
    parts.starUnlockTextContainer = PopUpLayout::Box(*container, "StarUnlock", {0, -200}, {440, 60});
    parts.starUnlockText = CardLabel(*parts.starUnlockTextContainer, "Text", 34, 0, {0.45f, 0.35f, 0.15f, 1});
    parts.progressBar = PopUpLayout::Box(*container, "ProgressBar", {0, -200}, {420, 60});
    parts.progressBarSlider = PopUpLayout::ProgressBar(*parts.progressBar, "Slider", {0, 0}, {420, 44}, {0.95f, 0.75f, 0.2f, 1}).bar;
    parts.progressBarSliderText = CardLabel(*parts.progressBar, "Text", 30, 0, {0.25f, 0.2f, 0.35f, 1});
    parts.levelNumberContainer = PopUpLayout::Box(*container, "LevelNumber", {0, -200}, {300, 60});
    parts.levelNumberText = CardLabel(*parts.levelNumberContainer, "Text", 36, 0, {0.3f, 0.55f, 0.3f, 1});
    parts.unlockedParticles = PopUpLayout::Box(*container, "UnlockedParticles", {0, 60}, {10, 10});
    parts.initialSelectGlow = Badge(*container, "InitialSelectGlow", nullptr, {0, 0}, {CardSize.x + 20, CardSize.y + 20},
                                    {1, 0.9f, 0.4f, 0.35f});
    parts.newBanner = Badge(*container, "NewBanner", "NEW", {160, 220}, {130, 50}, {0.9f, 0.3f, 0.3f, 1});
    parts.mostPlayedBanner = Badge(*container, "MostPlayedBanner", "FAVOURITE", {-120, 220}, {220, 50}, {0.35f, 0.45f, 0.8f, 1});
    parts.dailyGoalsIndicator = Badge(*container, "DailyGoalsIndicator", "!", {200, 160}, {56, 56}, {0.95f, 0.55f, 0.15f, 1});
    parts.masteryBadgeImage = PopUpLayout::Picture(*container, "MasteryBadge", "white", {-190, 160}, {70, 70}, {1, 1, 1, 1});
    parts.masteryBadgeImage->GetGameObject().SetActive(false);
    view->SetParts(parts);
}

void BuildRow(engine::GameObject& root) {
    auto* rect = root.EnsureRectTransform();
    rect->SetSizeDelta({RowWidth, MultiGameplayScrollView::DefaultCellHeight});
    auto* row = root.AddComponent<MultiGameplayRowCellView>();
    std::vector<MultiGameplayCellView*> slots;
    for (int slot = 0; slot < 2; ++slot) {
        const std::string name = "Card" + std::to_string(slot);
        engine::GameObject* card =
            PopUpLayout::Box(root, name.c_str(), {(slot == 0 ? -1.0f : 1.0f) * RowWidth / 4, 0}, CardSize);
        BuildCard(*card);
        slots.push_back(card->GetComponent<MultiGameplayCellView>());
    }
    row->SetSlots(std::move(slots));
}

// A preload that fails leaves the start popup up; the state change then loads the scene itself.
engine::Task<void> Preload(GameStateType state) {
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

void MultiGameplayScrollView::RegisterTemplates(engine::TemplateRegistry& templates) { templates.Register(RowTemplateKey, BuildRow); }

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
    _analyticsService = context.TryGetService<IAnalyticsService>();
    _masteryDataProvider = context.TryGetService<MasteryDataProvider>();
    _playableMiniGames = context.TryGetService<PlayableMiniGamesService>();
    const StartGameConfig* startConfig =
        context.TryGetService<ConfigService>() ? context.GetService<ConfigService>().GetConfigSingleton<StartGameConfig>() : nullptr;
    _showProgressAnimation = startConfig && startConfig->ShowMainMenuProgressAnimation;
    _showGamesWithoutBoard = startConfig && startConfig->ShowGamesWithoutBoard;
    _minigames = levelProgressionProvider.GetMinigameConfigs();
    _placeholderMinigames = levelProgressionProvider.GetPlaceHolderMinigameConfigs();

    if (!_isConfigured) {
        if (engine::GameObject* background = _views.selectBackgroundButton.Get()) background->SetActive(false);
        if (engine::RecyclingScrollList* list = _views.gridScrollList.Get()) {
            list->SetDataSource(this);
            engine::Ref<MultiGameplayScrollView> self(this);
            _rowInstantiated = list->CellInstantiated().Connect([self](engine::GameObject& cell) {
                MultiGameplayScrollView* grid = self.Get();
                if (auto* row = cell.GetComponent<MultiGameplayRowCellView>(); row && grid) row->Configure(*grid);
            });
        }
        _isConfigured = true;
    }
    Refresh();
    if (_showProgressAnimation && menuConfig.RewardsDelta > 0) PlayStarUnlockSequence(menuConfig.RewardsDelta);
    // One listener however often the grid is set up.
    if (!_commandExecuted.Connected()) {
        _commandExecuted = commandService.CommandExecuted.Connect([this](const VTCommand<>::Result& result, const CommandContext&) {
            if (dynamic_cast<const SetSequenceIndexCommand::Result*>(&result) ||
                dynamic_cast<const AdvanceUnlockSequenceCommand::Result*>(&result))
                Reload();
        });
    }
    _isSelectionLocked = false;
}

void MultiGameplayScrollView::OnDestroy() {
    _starSequence.Kill();
    _initialChoiceSequence.Kill();
    _commandExecuted.Disconnect();
    _rowInstantiated.Disconnect();
}

int MultiGameplayScrollView::GetNumberOfCells(engine::RecyclingScrollList&) {
    return RowCount(static_cast<int>(_minigames.size() + _placeholderMinigames.size()), _views.columnCount);
}

float MultiGameplayScrollView::GetCellSize(engine::RecyclingScrollList&, int) { return _views.cellHeight; }

engine::GameObject* MultiGameplayScrollView::GetCellView(engine::RecyclingScrollList& list, int dataIndex) {
    engine::GameObject* cell = list.DequeueCell(_views.rowSlotPrefab);
    if (auto* row = cell ? cell->GetComponent<MultiGameplayRowCellView>() : nullptr) {
        row->SetDataIndex(dataIndex);
        row->RefreshCellView();
    }
    return cell;
}

engine::GameObject* MultiGameplayScrollView::RowView(int row) const {
    engine::RecyclingScrollList* list = _views.gridScrollList.Get();
    return list ? list->ActiveCell(row) : nullptr;
}

MultiGameplayScrollView::Entry MultiGameplayScrollView::GetMinigameEntry(int row, int slot) const {
    Entry entry;
    if (_views.columnCount <= 0 || row < 0 || slot < 0) return entry;
    const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(_views.columnCount) + static_cast<std::size_t>(slot);
    if (index >= _minigames.size()) {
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
    entry.IsInitialChoice = !progression.HasSelectedInitialMinigame() &&
                            static_cast<std::int32_t>(index) < progression.InitialMinigameSelectionCount();
    entry.HasDailyGoal = entry.State == LevelSequenceState::Unlocked && _dgeDataProvider && _dgeDataProvider->HasIncompleteGoal(type);
    entry.IsPlayable = !_playableMiniGames || _playableMiniGames->CanStart(type, _showGamesWithoutBoard);
    if (_masteryDataProvider && entry.State == LevelSequenceState::Unlocked) {
        std::int32_t badgeIndex = 0;
        const MasteryProgressionEntry* badge = _masteryDataProvider->GetCurrentlyUnlockedBadge(type, badgeIndex);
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
    const LevelSequenceState state = entry.IsInitialChoice ? LevelSequenceState::Unlocked : entry.State;
    if (state == LevelSequenceState::Unlocked && !playable) {
        SpawnBlimp(card, entry.Game ? GameComingSoonText : ComingSoonText);
        return;
    }
    switch (state) {
        case LevelSequenceState::Locked:
            SpawnBlimp(card, entry.Game ? LockedGameText : ComingSoonText);
            _isSelectionLocked = false;
            return;
        case LevelSequenceState::Unlocking:
            SpawnBlimp(card, UnlockingGameText);
            _isSelectionLocked = false;
            return;
        case LevelSequenceState::Unlocked: break;
    }
    _isSelectionLocked = true;
    if (_globalAudio) _globalAudio->PlayButtonClickSfx();
    const MinigameConfig& config = *entry.Game;
    if (IsTutorialViewActive()) {
        _tutorialView->GetGameObject().SetActive(false);
        engine::Ref<MultiGameplayScrollView> self(this);
        const MinigameConfig* chosen = &config;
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
    Preload(MiniGameTypeExtensions::ToGameStateType(config->MiniGameType)).Forget();
    if (_globalAudio) _globalAudio->PlayButtonClickSfx();
    MultiGameplayCellView* chosen = FindCard(index);
    MultiGameplayCellView* first = FindCard(0);
    engine::RectTransform* a = chosen ? chosen->TweenContainer() : nullptr;
    engine::RectTransform* b = first ? first->TweenContainer() : nullptr;
    engine::Ref<MultiGameplayScrollView> self(this);
    auto select = [self, index, config] {
        MultiGameplayScrollView* grid = self.Get();
        if (!grid) return;
        if (grid->_commandService) {
            auto& command = SelectInitialMinigameCommandExtensions::GetSelectInitialMinigameCommand(*grid->_commandService, index);
            if (command.CanExecute()) command.Execute();
        }
        grid->OpenInitialMinigame(*config);
    };
    _initialChoiceSequence.Kill();
    _initialChoiceSequence = engine::Tweens::Sequence();
    if (a && b) {
        if (engine::GameObject* glow = chosen->GetParts().initialSelectGlow) glow->SetActive(true);
        const engine::Vector3 from = a->Position();
        const engine::Vector3 to = b->Position();
        engine::Transform& at = a->GetTransform();
        engine::Transform& bt = b->GetTransform();
        auto moveTo = [](engine::Transform& t, engine::Vector3 target) {
            engine::Ref<engine::Transform> ref(&t);
            return engine::Tweens::To(
                [ref] { return ref.Get() ? ref.Get()->Position() : engine::Vector3{}; },
                [ref](engine::Vector3 p) {
                    if (engine::Transform* live = ref.Get()) live->SetPosition(p);
                },
                target, 0.2f);
        };
        _initialChoiceSequence.Append(engine::Tweens::ScaleLocal(at, 1.18f, 0.2f).SetEase([](float t) {
            const float u = 1 - t;
            return 1 - u * u * u * u * u;  // out-quint
        }));
        _initialChoiceSequence.AppendInterval(0.3f);
        _initialChoiceSequence.Append(moveTo(at, to));
        // The first card chosen moves onto its own place: one tween on it, not two.
        if (&at != &bt) _initialChoiceSequence.Join(moveTo(bt, from));
        _initialChoiceSequence.Join(engine::Tweens::ScaleLocal(at, 1.0f, 0.2f));
        _initialChoiceSequence.AppendInterval(0.3f);
        engine::Ref<MultiGameplayCellView> card(chosen);
        _initialChoiceSequence.AppendCallback([card] {
            MultiGameplayCellView* live = card.Get();
            if (!live) return;
            if (engine::Animator* animator = live->GetGameObject().GetComponentInChildren<engine::Animator>(true)) {
                animator->SetEnabled(true);
                animator->SetTrigger(InitialGameUnlockTrigger);
            }
            live->SetCurrentState(LevelSequenceState::Unlocked);
            live->PlayMainMenuUnlock();
        });
        _initialChoiceSequence.AppendInterval(1.1f);
    }
    _initialChoiceSequence.AppendCallback(select);
    _initialChoiceSequence.SetLink(GetGameObject());
}

void MultiGameplayScrollView::OpenMinigamePlayPopup(const MinigameConfig& config) {
    SendAnalyticsOnMinigameSelected(config);
    ContextBase* context = _context.Get();
    if (!context) {
        _isSelectionLocked = false;
        return;
    }
    const MiniGameType game = config.MiniGameType;
    engine::Ref<MultiGameplayScrollView> self(this);
    auto* configs = context->TryGetService<ConfigService>();
    const StartGameConfig* startConfig = configs ? configs->GetConfigSingleton<StartGameConfig>() : nullptr;
    if (startConfig && startConfig->UseNewStartScreen) {
        // The framework start popup preloads, starts the level and changes the state itself.
        OpenFrameworkStartPopup(self, game).Forget();
        return;
    }
    const MinigameConfig* chosen = &config;
    auto play = [self, chosen] {
        MultiGameplayScrollView* grid = self.Get();
        if (!grid) return;
        grid->_isSelectionLocked = false;
        grid->PlayGameClicked.Emit(*chosen);
    };
    auto closed = [self, game] {
        if (MultiGameplayScrollView* grid = self.Get()) grid->_isSelectionLocked = false;
        Unload(MiniGameTypeExtensions::ToGameStateType(game)).Forget();
    };
    context->GetService<IUiManagerService>().OpenScreen(
        ScreenIds::StartMinigamePopUp,
        std::make_shared<StartMinigamePopUpPresenter>(*context, config, std::move(play), std::move(closed), false));
    Preload(MiniGameTypeExtensions::ToGameStateType(game)).Forget();
}

engine::Task<void> MultiGameplayScrollView::OpenFrameworkStartPopup(engine::Ref<MultiGameplayScrollView> self, MiniGameType game) {
    try {
        engine::Task<StartMinigamePopupReference::Handle> open = PopupConstants::StartMinigamePopup.LoadAndOpen(game);
        StartMinigamePopupReference::Handle handle = co_await open;
        engine::Task<StartMinigamePopup::Result> closed = handle->WaitUntilClosedAsync();
        co_await closed;
    } catch (const engine::OperationCanceledException&) {
        // The pop-up went with its scene (the game quit while it was open): nothing failed.
    } catch (const std::exception& error) {
        ELog::LogError(std::string("[MultiGameplayScrollView] The start popup failed: ") + error.what());
    }
    if (MultiGameplayScrollView* grid = self.Get()) grid->_isSelectionLocked = false;
}

void MultiGameplayScrollView::OpenInitialMinigame(const MinigameConfig& config) {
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
    _analyticsService->TrackEvent(MinigameSelected(_analyticsService->SessionLevelsPlayed(), config.MiniGameType,
                                                   unlocked >= 1 ? std::optional<std::int64_t>(unlocked) : std::nullopt));
}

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
    if (engine::Text* text = _views.nextGameSliderText.Get()) text->SetText(std::to_string(progress) + "/" + std::to_string(max));
}

void MultiGameplayScrollView::OnStarArrived(std::size_t entryIndex) {
    if (entryIndex >= _sequenceEntries.size()) return;
    UnlockSequenceEntry& entry = _sequenceEntries[entryIndex];
    if (entry.ArrivedParticles == 0 && _hapticsService) _hapticsService->PlayHaptic(HapticEffect::RewardItemArrived);
    ++entry.ArrivedParticles;
    ++_arrivedStars;
    const int shown = std::min(entry.StarsBeforeAnim + entry.ArrivedParticles, entry.StarsBeforeAnim + entry.StarsToEarn);
    if (MultiGameplayCellView* card = entry.CellView.Get()) card->ShowProgress(shown, entry.MaxStars);
    ShowTopProgress(shown, entry.MaxStars);
}

void MultiGameplayScrollView::PlayStarUnlockSequence(int starRewardCount) {
    Reload();
    _starSequence.Kill();
    _sequenceEntries.clear();
    _arrivedStars = 0;
    if (!_levelProgressionProvider || starRewardCount <= 0) return;
    if (ContextBase* context = _context.Get()) _hapticsService = context->TryGetService<IHapticsService>();
    std::vector<StarUnlockPlan::Game> games;
    std::optional<int> unlocking;
    const std::optional<MiniGameType> unlockingGame = _levelProgressionProvider->UnlockingMiniGame();
    for (std::size_t i = 0; i < _minigames.size(); ++i) {
        const auto local = _levelProgressionProvider->GetLocalUnlockProgress(_minigames[i]->MiniGameType);
        games.push_back({local.first, local.second});
        if (unlockingGame && _minigames[i]->MiniGameType == *unlockingGame) unlocking = static_cast<int>(i);
    }
    const LevelProgressionModel* model = _levelProgressionProvider->Model();
    const std::int32_t beyondCount = model ? model->BeyondContentStarCount : 0;
    StarUnlockPlan plan = StarUnlockPlan::Make(games, unlocking, beyondCount, starRewardCount);
    _sequenceEntries = std::move(plan.Entries);
    const int beyond = plan.BeyondContentStars;
    if (!_sequenceEntries.empty()) {
        const UnlockSequenceEntry& latest = _sequenceEntries.back();
        ShowTopProgress(latest.StarsBeforeAnim, latest.MaxStars);
    }
    for (UnlockSequenceEntry& entry : _sequenceEntries) {
        entry.CellView = FindCard(entry.DataIndex);
        if (MultiGameplayCellView* card = entry.CellView.Get()) card->SetCurrentState(LevelSequenceState::Unlocking);
    }
    SetScrollRectEnabled(false);
    engine::Ref<MultiGameplayScrollView> self(this);
    _starSequence = engine::Tweens::Sequence();
    for (std::size_t i = 0; i < _sequenceEntries.size(); ++i) {
        auto entry = [self, i]() -> UnlockSequenceEntry* {
            MultiGameplayScrollView* grid = self.Get();
            return grid && i < grid->_sequenceEntries.size() ? &grid->_sequenceEntries[i] : nullptr;
        };
        _starSequence.AppendCallback([self, entry] {
            MultiGameplayScrollView* grid = self.Get();
            UnlockSequenceEntry* e = entry();
            if (!grid || !e) return;
            if (MultiGameplayCellView* card = e->CellView.Get()) card->ShowProgress(e->StarsBeforeAnim, e->MaxStars);
            // Glides the card's row to the middle, so its card can be found again.
            if (engine::RecyclingScrollList* list = grid->_views.gridScrollList.Get()) {
                const int row = e->DataIndex / std::max(1, grid->_views.columnCount);
                const float target = std::clamp(list->PositionOfDataIndex(row, 0.5f, 0), 0.0f, list->MaxScrollPosition());
                engine::Ref<engine::RecyclingScrollList> glided(list);
                grid->_scrollGlide.Kill();
                grid->_scrollGlide = engine::Tweens::To([glided] { return glided ? glided->ScrollPosition() : 0.0f; },
                                                        [glided](float position) {
                                                            if (engine::RecyclingScrollList* live = glided.Get()) live->SetScrollPosition(position);
                                                        },
                                                        target, ScrollGlideSeconds)
                                         .SetEase(engine::Ease::InOutCubic)
                                         .SetLink(grid->GetGameObject());
            }
        });
        _starSequence.AppendInterval(ScrollGlideSeconds);
        _starSequence.AppendCallback([self, entry] {
            MultiGameplayScrollView* grid = self.Get();
            UnlockSequenceEntry* e = entry();
            if (!grid || !e) return;
            // Landed, whichever of the two ends first in this frame.
            grid->_scrollGlide.Complete();
            e->CellView = grid->FindCard(e->DataIndex);
            grid->ShowTopProgress(e->StarsBeforeAnim, e->MaxStars);
            if (engine::Image* preview = grid->_views.nextGameImagePreview.Get();
                preview && static_cast<std::size_t>(e->DataIndex) < grid->_minigames.size())
                AssetReferencesExtensions::LoadIntoImageWhenSet(grid->_minigames[static_cast<std::size_t>(e->DataIndex)]->GameSpriteSmallRef,
                                                                preview);
            if (MultiGameplayCellView* card = e->CellView.Get()) {
                card->SetCurrentState(LevelSequenceState::Unlocking);
                card->ShowProgress(e->StarsBeforeAnim, e->MaxStars);
            }
        });
        // The stars arrive one after another over a star's flight.
        const int stars = _sequenceEntries[i].StarsToEarn;
        for (int star = 0; star < stars; ++star) {
            _starSequence.AppendInterval(StarFlightSeconds / static_cast<float>(stars));
            _starSequence.AppendCallback([self, i] {
                if (MultiGameplayScrollView* grid = self.Get()) grid->OnStarArrived(i);
            });
        }
        _starSequence.AppendInterval(0.1f);
        _starSequence.AppendCallback([self, entry] {
            MultiGameplayScrollView* grid = self.Get();
            UnlockSequenceEntry* e = entry();
            if (!grid || !e) return;
            const int total = e->StarsBeforeAnim + e->StarsToEarn;
            grid->ShowTopProgress(total, e->MaxStars);
            MultiGameplayCellView* card = e->CellView.Get();
            if (!card) return;
            card->ShowProgress(total, e->MaxStars);
            if (e->WillUnlock) {
                card->PrepareForUnlockAnim();
                card->PlayMainMenuUnlock();
            }
        });
        auto unlocked = [entry] {
            UnlockSequenceEntry* e = entry();
            if (!e || !e->WillUnlock) return;
            if (MultiGameplayCellView* card = e->CellView.Get()) card->SetCurrentState(LevelSequenceState::Unlocked);
        };
        if (i + 1 == _sequenceEntries.size()) {
            _starSequence.AppendCallback(unlocked);
        } else {
            _starSequence.AppendInterval(1.2f);
            _starSequence.AppendCallback(unlocked);
            _starSequence.AppendInterval(0.25f);
        }
    }
    if (beyond > 0) {
        _beyondShown = beyondCount - beyond;
        _starSequence.AppendCallback([self] {
            MultiGameplayScrollView* grid = self.Get();
            if (!grid) return;
            if (engine::Text* text = grid->_views.nextGameSliderText.Get()) text->SetText(std::to_string(grid->_beyondShown));
        });
        for (int star = 0; star < beyond; ++star) {
            _starSequence.AppendInterval(StarFlightSeconds / static_cast<float>(beyond));
            _starSequence.AppendCallback([self, star] {
                MultiGameplayScrollView* grid = self.Get();
                if (!grid) return;
                if (star == 0 && grid->_hapticsService) grid->_hapticsService->PlayHaptic(HapticEffect::RewardItemArrived);
                ++grid->_beyondShown;
                ++grid->_arrivedStars;
                if (engine::Text* text = grid->_views.nextGameSliderText.Get()) text->SetText(std::to_string(grid->_beyondShown));
            });
        }
        _starSequence.AppendInterval(0.1f);
    }
    _starSequence.AppendCallback([self] {
        MultiGameplayScrollView* grid = self.Get();
        if (!grid) return;
        grid->UpdateTopHudProgressBar();
        grid->SetScrollRectEnabled(true);
    });
    _starSequence.SetLink(GetGameObject());
}

void MultiGameplayScrollView::UpdateTopHudProgressBar() {
    engine::GameObject* container = _views.nextGameSliderContainer.Get();
    if (!container || !_levelProgressionProvider) return;
    const StartGameConfig* startConfig = nullptr;
    if (ContextBase* context = _context.Get())
        if (auto* configs = context->TryGetService<ConfigService>()) startConfig = configs->GetConfigSingleton<StartGameConfig>();
    const bool show = _levelProgressionProvider->HasSelectedInitialMinigame() && startConfig && startConfig->ShowMainMenuProgressBar;
    container->SetActive(show);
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
    const MinigameConfig* game = unlocking ? _levelProgressionProvider->GetMinigameConfig(*unlocking) : nullptr;
    if (game) {
        const auto local = _levelProgressionProvider->GetLocalUnlockProgress(*unlocking);
        if (slider) {
            slider->SetMaxValue(static_cast<float>(local.second));
            slider->SetValue(static_cast<float>(local.first));
        }
        if (text) text->SetText(std::to_string(local.first) + "/" + std::to_string(local.second));
        if (preview) {
            preview->GetGameObject().SetActive(true);
            AssetReferencesExtensions::LoadIntoImageWhenSet(game->GameSpriteSmallRef, preview);
        }
        if (hint) hint->SetText(UnlockingPrefix + game->Name);
        return;
    }
    if (slider) {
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
    list->ReloadData();
    list->SetScrollPosition(0);
}

void MultiGameplayScrollView::Refresh() {
    UpdateTopHudProgressBar();
    Reload();
}

void MultiGameplayScrollView::SetScrollRectEnabled(bool enabled) {
    if (engine::ScrollRect* scroll = _views.scrollRect.Get()) scroll->SetEnabled(enabled);
}

}  // namespace parlor
