/*
 * Shows a horizontal strip of game cards and carries out the switch to a tapped game. Prepare
 * makes the view the recycling list's data source, and BuildCards fills _orderedGames, which the
 * cells and the click handler read by index and the show and hide calls test for emptiness. Show
 * and Hide slide the strip around a rest position captured once. A tap opens the start popup and
 * swaps the preloaded menu for the game; playing then ends the current level and changes state,
 * while closing swaps the preloads back.
 */
#include "Ui/Components/Swidget/SwidgetView.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "Commands/ChangeGameStateCommand.h"
#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CommandBase.h"
#include "Commands/LivesCenterPopUpCommand.h"
#include "Commands/PreloadGameStateCommand.h"
#include "Commands/UnloadPreloadedStateCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelStartOrLives.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"
#include "Schemas/GeneratedCode/SwidgetDisplayed.h"
#include "Schemas/GeneratedCode/SwidgetGameClicked.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/SafeAreaService/SafeAreaService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/AnchoredPositionTween.h"
#include "Ui/Components/Swidget/SwidgetCardView.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/PopUps/StartMinigamePopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/Guid.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace parlor {

namespace {

constexpr engine::Vector2 CardSize{220, 280};

// Builds the card's object tree; the texts and picture stay generic until
// SwidgetCardView::RefreshCellView fills them from an entry.
void BuildCard(engine::GameObject& root) {
    auto* rect = root.EnsureRectTransform();
    rect->SetSizeDelta(CardSize);
    auto* card = root.AddComponent<SwidgetCardView>();
    SwidgetCardView::Parts parts;
    auto* back = root.AddComponent<engine::Image>();
    back->SetSprite("rounded_rect");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor({0.97f, 0.95f, 0.9f, 1});
    auto* button = root.AddComponent<engine::Button>();
    // The card's back is the button's graphic, so the whole card is the tap area.
    button->SetTargetGraphic(back);
    auto* uiButton = root.AddComponent<UiButton>();
    uiButton->SetButton(button);
    root.AddComponent<AutomatedInteractionId>(SwidgetCardView::CardButtonId);
    parts.cardButton = uiButton;
    parts.gameImage = PopUpLayout::Picture(root, "GameImage", "white", {0, 40}, {150, 150}, {1, 1, 1, 1});
    parts.gameNameText = PopUpLayout::Label(root, "Name", 30, -72, 210);
    // One line, shrunk to fit: a second line would run into the level number below.
    parts.gameNameText->SetWrap(false);
    parts.levelNumberText = PopUpLayout::Label(root, "Level", 28, -112, 210);
    engine::GameObject* banner = PopUpLayout::Box(root, "NewBanner", {60, 120}, {100, 48});
    auto* bannerBack = banner->AddComponent<engine::Image>();
    bannerBack->SetSprite("rounded_rect");
    bannerBack->SetType(engine::ImageMode::Sliced);
    bannerBack->SetColor({0.9f, 0.3f, 0.3f, 1});
    // The banner lies over the card, so its back lets touches through to the card's button.
    bannerBack->SetRaycastTarget(false);
    engine::Text* bannerText = PopUpLayout::Label(*banner, "Text", 28, 0, 100);
    bannerText->SetText("NEW");
    bannerText->SetColor({1, 1, 1, 1});
    // Hidden until RefreshCellView finds the game newly unlocked.
    banner->SetActive(false);
    parts.newBanner = banner;
    card->SetParts(parts);
}

// The 'D' format is the hyphenated form with 36 characters, which ReportDisplayed parses back into
// a Guid.
std::string NewEventId() { return Guid::NewGuid().ToString('D'); }

}  // namespace

void SwidgetView::RegisterTemplates(engine::TemplateRegistry& templates) { templates.Register(CardTemplateKey, BuildCard); }

SwidgetView& SwidgetView::Build(engine::GameObject& root) {
    auto* rect = root.EnsureRectTransform();
    rect->SetSizeDelta({1040, 300});
    auto* view = root.AddComponent<SwidgetView>();
    engine::GameObject* viewport = PopUpLayout::Box(root, "Viewport", {0, 0}, {1040, 300});
    auto* back = viewport->AddComponent<engine::Image>();
    back->SetSprite("rounded_rect");
    back->SetType(engine::ImageMode::Sliced);
    back->SetColor({1, 1, 1, 0.25f});
    // Clips cards to the viewport as the content slides beneath it.
    viewport->AddComponent<engine::RectMask>();
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    engine::GameObject* content = viewport->CreateChild("Content");
    scroll->SetContent(content->EnsureRectTransform());
    auto* list = viewport->AddComponent<engine::RecyclingScrollList>();
    list->SetDirection(engine::RecyclingScrollList::Direction::Horizontal);
    // Four 220-wide cards take 880, plus three gaps of 20 and 20 at both ends: 980, which fits the
    // 1040-wide viewport. A fifth brings it to 1220, and the strip scrolls.
    list->SetSpacing(20);
    list->SetPadding(20, 20);
    Views views;
    views.scrollList = list;
    // Taken from the constant that sizes the card template, so the widths the list reckons with
    // match the cards drawn.
    views.cardWidth = CardSize.x;
    view->SetViews(std::move(views));
    return *view;
}

void SwidgetView::Setup() { SetParams(std::make_shared<VoidType>()); }

void SwidgetView::Init(ContextBase& context) {
    _context = &context;
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _uiManagerService = &context.GetService<IUiManagerService>();
    _commandService = &context.GetService<CommandService>();
    _analyticsService = &context.GetService<IAnalyticsService>();
    // These two may be absent. Without the safe area service the inset counts as 0, and without
    // the playable games service BuildCards lets through each game that has a config.
    _safeAreaService = context.TryGetService<SafeAreaService>();
    _playableMiniGames = context.TryGetService<PlayableMiniGamesService>();
    const StartGameConfig* startConfig =
        context.TryGetService<ConfigService>() ? context.GetService<ConfigService>().GetConfigSingleton<StartGameConfig>() : nullptr;
    // Stays false when the config service or the config itself is missing.
    _showGamesWithoutBoard = startConfig && startConfig->ShowGamesWithoutBoard;
}

engine::Task<void> SwidgetView::Prepare() {
    if (engine::RecyclingScrollList* list = _views.scrollList.Get()) {
        list->SetDataSource(this);
        // BuildCards and OnShow reload the list only once this is set, so neither asks it for
        // cells before it has a source.
        _isListSourced = true;
        // Connected before BuildCards because the reload there creates cells, and a card without
        // its owner finds no entry and stays blank. Configuring at creation also spares reused
        // cells from going through it again.
        _cellInstantiated = list->CellInstantiated().Connect([this](engine::GameObject& cell) {
            if (auto* card = cell.GetComponent<SwidgetCardView>()) card->Configure(*this);
        });
    }
    BuildCards();
    return VTWidget::Prepare();
}

void SwidgetView::BuildCards() {
    // The list holds pointers to configs in the provider's order, not copies, so the configs have
    // to outlive it. Cards know their game only by its position here, which is why a rebuild is
    // followed by a reload.
    _orderedGames.clear();
    if (_levelProgressionDataProvider)
        for (MiniGameType game : _levelProgressionDataProvider->GetOrderedGamesForSwidget(_levelProgressionDataProvider->CurrentlyPlayingMinigame()))
            if (const MinigameConfig* config = _levelProgressionDataProvider->GetMinigameConfig(game);
                config && (!_playableMiniGames || _playableMiniGames->CanStart(game, _showGamesWithoutBoard)))
                _orderedGames.push_back(config);
    if (engine::RecyclingScrollList* list = _views.scrollList.Get(); list && _isListSourced) list->ReloadData();
    // With no games left the whole strip disappears; a later rebuild that finds some brings it
    // back.
    GetGameObject().SetActive(!_orderedGames.empty());
}

void SwidgetView::OnShow() {
    _buildInAnimIndex = 0;
    // The flag is up only during the reload, so the cards it brings in pop up one by one, while
    // those that scroll into view afterwards appear at once. This relies on the list asking for
    // its cells before ReloadData returns.
    _playBuildInAnim = true;
    if (engine::RecyclingScrollList* list = _views.scrollList.Get(); list && _isListSourced) list->ReloadData();
    _playBuildInAnim = false;
}

int SwidgetView::GetNumberOfCells(engine::RecyclingScrollList&) { return static_cast<int>(_orderedGames.size()); }

float SwidgetView::GetCellSize(engine::RecyclingScrollList&, int) { return _views.cardWidth; }

engine::GameObject* SwidgetView::GetCellView(engine::RecyclingScrollList& list, int dataIndex) {
    engine::GameObject* cell = list.DequeueCell(_views.cardPrefab);
    if (auto* card = cell->GetComponent<SwidgetCardView>()) {
        // Set before the refresh, which uses the index to find the entry; a reused cell would
        // otherwise show its previous game.
        card->SetDataIndex(dataIndex);
        OnCardBecameVisible(*cell);
    }
    return cell;
}

void SwidgetView::OnCardBecameVisible(engine::GameObject& cell) {
    cell.GetComponent<SwidgetCardView>()->RefreshCellView();
    if (!_playBuildInAnim || !cell.ActiveSelf()) return;
    engine::Transform& transform = cell.GetTransform();
    // A reused cell may still be growing from its last use, and two tweens would fight over one
    // scale.
    engine::Tweens::KillTweensOf(cell);
    // Set now rather than when the tween starts, so cards still waiting out their delay are not
    // seen at full size.
    transform.SetLocalScale({0, 0, 1});
    // Counts cards in the order the list asks for them: the first gets k = 0 and starts at once,
    // the third gets k = 2 and waits two staggers.
    const int k = _buildInAnimIndex++;
    engine::Tweens::ScaleLocal(transform, 1.0f, BuildInDuration)
        .SetDelay(BuildInStagger * static_cast<float>(k))
        .SetEase(engine::Ease::OutBack)
        .SetLink(cell);
}

const MinigameConfig* SwidgetView::GetEntryAtIndex(int index) const {
    // Covers an empty strip and the -1 a card holds before it gets an index; callers treat null as
    // nothing to do.
    if (index < 0 || index >= static_cast<int>(_orderedGames.size())) return nullptr;
    return _orderedGames[static_cast<std::size_t>(index)];
}

int SwidgetView::GetMinigameLevel(MiniGameType miniGameType) const {
    // The fallback 0 appears on a card as "Level 1".
    return _levelProgressionDataProvider ? _levelProgressionDataProvider->GetLevelIndex(miniGameType) : 0;
}

bool SwidgetView::IsNewlyUnlockedMinigame(MiniGameType minigameType) const {
    return _levelProgressionDataProvider && _levelProgressionDataProvider->IsNewlyUnlockedMinigame(minigameType);
}

void SwidgetView::CapturePosition() {
    // Show and Hide move this same rect, so a second capture in mid-slide would take a displaced
    // position for the resting one.
    if (_positionCaptured) return;
    _rt = GetGameObject().GetComponent<engine::RectTransform>();
    const float inset = _safeAreaService ? _safeAreaService->OffsetMin().y : 0.0f;
    // The rest position sits lower than the laid-out one by a share of the bottom inset. With a
    // factor of 0.5, an inset of 40 would lower it by 20.
    _originalY = (_rt ? _rt->AnchoredPosition().y : 0.0f) - SafeAreaFactor * inset;
    _positionCaptured = true;
}

bool SwidgetView::PrepareShow() {
    // A locked switcher or an empty game list hides the object and refuses the show, so nothing is
    // reported as displayed either.
    if (!_levelProgressionDataProvider || !_levelProgressionDataProvider->IsSwidgetUnlocked() || _orderedGames.empty()) {
        GetGameObject().SetActive(false);
        return false;
    }
    CapturePosition();
    // Stops a slide still running from an earlier Show or Hide, which would keep writing y over
    // the new position.
    if (engine::RectTransform* rect = _rt.Get()) AnchoredPositionTween::Kill(*rect);
    // Callers dereference _rt without a check of their own, and this result is what allows it.
    return _rt.Get() != nullptr;
}

void SwidgetView::Show(const std::string& screenId) {
    if (!PrepareShow()) return;
    engine::RectTransform& rect = *_rt.Get();
    // Starts below the resting place: with a rest y of 100 and an offset of 400 the strip jumps to
    // -300, then rises to 100. OutBack carries it slightly past before it settles.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, _originalY - _views.slideOffsetY});
    AnchoredPositionTween::Y(rect, _originalY, _views.showDuration).SetEase(engine::Ease::OutBack);
    ReportDisplayed(screenId);
}

void SwidgetView::ShowInstant(const std::string& screenId) {
    if (!PrepareShow()) return;
    engine::RectTransform& rect = *_rt.Get();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, _originalY});
    ReportDisplayed(screenId);
}

void SwidgetView::Hide(std::function<void()> onComplete) {
    // Without games or a rect there is no slide, and onComplete is not called.
    if (_orderedGames.empty()) return;
    CapturePosition();
    engine::RectTransform* rect = _rt.Get();
    if (!rect) return;
    AnchoredPositionTween::Kill(*rect);
    // Leaves faster than it came: a show time of 0.4 s with a multiplier of 2 would give 0.2 s.
    engine::Tween slide = AnchoredPositionTween::Y(*rect, _originalY - _views.slideOffsetY, _views.showDuration / HideSpeedMultiplier);
    slide.SetEase(engine::Ease::InBack);
    if (onComplete) slide.OnComplete(std::move(onComplete));
}

void SwidgetView::ReportDisplayed(const std::string& screenId) {
    if (!_analyticsService) return;
    // One id goes into both events, as text in the first and parsed in the second, so the two
    // records of one display can be matched.
    const std::string eventId = NewEventId();
    _analyticsService->TrackCustomEvent("swidget:displayed", std::nullopt, nlohmann::json{{"screen_id", screenId}, {"event_id", eventId}});
    _analyticsService->TrackEvent(SwidgetDisplayed(screenId), Guid::Parse(eventId));
}

void SwidgetView::OnCardClicked(int index) {
    const MinigameConfig* config = GetEntryAtIndex(index);
    if (!config) return;
    // Copied into a string because both events below need the name as text.
    const std::string gameId(MiniGameTypeName(config->MiniGameType));
    if (_analyticsService) {
        const Guid eventId = Guid::NewGuid();
        _analyticsService->TrackCustomEvent("swidget:game_clicked", std::nullopt,
                                            nlohmann::json{{"game_id", gameId}, {"index", index}, {"event_id", eventId.ToString('D')}});
        _analyticsService->TrackEvent(SwidgetGameClicked(index, gameId), eventId);
    }
    // The flow gets the context and works with no member of the view, so it can go on after the
    // strip is gone.
    StartPopUpFlow(_context, config, _showGiveUpLifeOnStart).Forget();
}

engine::Task<void> SwidgetView::StartPopUpFlow(engine::Ref<ContextBase> scene, const MinigameConfig* config, bool showLoseLife) {
    ContextBase* context = scene.Get();
    if (!context || !config) co_return;
    const MiniGameType game = config->MiniGameType;
    // The callbacks capture the scene reference and the game by value, since they run long after
    // this function's locals may be gone. PlayRun checks the reference again before using it.
    auto play = [scene, game] { PlayRun(scene, game).Forget(); };
    auto closed = [game] { UndoPreload(game).Forget(); };
    // The popup opens before the loading starts, so the player does not wait for it.
    context->GetService<IUiManagerService>().OpenScreen(
        ScreenIds::StartMinigamePopUp,
        std::make_shared<StartMinigamePopUpPresenter>(*context, *config, std::move(play), std::move(closed), showLoseLife));
    UnloadPreloadedStateCommand unloadMenu(GameStateType::Main);
    // Awaited before the game's preload begins, so the menu is released first and the two are not
    // held together.
    co_await unloadMenu.ExecuteAsync();
    PreloadGameStateCommand preloadGame(MiniGameTypeExtensions::ToGameStateType(game));
    co_await preloadGame.ExecuteAsync();
}

// The mirror of the swap in StartPopUpFlow, run when the start popup closes: the game's preload
// goes first, then the menu's comes back.
engine::Task<void> SwidgetView::UndoPreload(MiniGameType game) {
    UnloadPreloadedStateCommand unloadGame(MiniGameTypeExtensions::ToGameStateType(game));
    co_await unloadGame.ExecuteAsync();
    PreloadGameStateCommand preloadMenu(GameStateType::Main);
    co_await preloadMenu.ExecuteAsync();
}

// The start is checked before the current level ends: a player without lives keeps the level,
// and the lives popups open over the start popup.
engine::Task<void> SwidgetView::PlayRun(engine::Ref<ContextBase> scene, MiniGameType game) {
    ContextBase* context = scene.Get();
    if (!context) co_return;
    CommandService& commands = context->GetService<CommandService>();
    LevelStartOrLives::Request request;
    request.Game = game;
    request.LivesSource = LivesCenterPopUpCommand::Source::LoseScreen;
    request.OnceEnded = true;
    // With an answer other than Started, the current level, the popups and the game state are left
    // as they are.
    if (LevelStartOrLives::Run(*context, request, {}) != LevelStartOrLives::Answer::Started) co_return;
    auto& end = EndMinigameCommandExtensions::GetEndMinigameCommand(commands);
    // Skipped when the command cannot run, and the switch still goes on.
    if (end.CanExecute()) end.Execute();
    auto closeStart = CommandBase::Create<CloseTopWindowCommand>(true);
    // Awaited before the next close because each command takes the window on top at that moment;
    // the settings become the top one only when the start popup is gone.
    co_await closeStart->ExecuteAsync();
    auto closeSettings = CommandBase::Create<CloseTopWindowCommand>(true);  // the settings under it
    co_await closeSettings->ExecuteAsync();
    StartMinigameCommand& startNow = StartMinigameCommandExtensions::GetStartMinigameCommand(commands, game);
    // If the start is refused here, the old level has already been ended and the windows closed,
    // but the game state does not change.
    if (!startNow.CanExecute()) co_return;
    startNow.Execute();
    // Comes after the start command, so the new state opens with the chosen game's run already
    // begun.
    CommandExtensions::StartCommand(std::make_shared<ChangeGameStateCommand>(MiniGameTypeExtensions::ToGameStateType(game)));
}

}  // namespace parlor
