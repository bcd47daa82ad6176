/*
 * Shows a minigame's start page and preloads that game's state while the player looks at it.
 * PrepareInternal fills the page and starts the preload; a tap on play, or on the tutorial's
 * cutout, waits for it, asks the start command for permission, closes the popup and runs the
 * command, whose callback enters the game. Two flags keep play and close from overlapping. The
 * result handed to Close also decides, in OnViewDestroyed, whether the preloaded state is kept for
 * the game or unloaded.
 */
#include "Ui/PopUps/Framework/StartMinigamePopup.h"

#include <exception>
#include <stdexcept>

#include "Commands/CommandBase.h"
#include "Commands/LivesCenterPopUpCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Tutorial/TutorialButtonCutout.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/EnterStartedMinigame.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelStartRefusal.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Ui/Components/GameMastery/GameMasteryProgressWidget.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/PlayMinigame/PlayMinigameButtonVariationWidget.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/Components/ReferenceFrameFitter.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/FrameworkPopupLayout.h"
#include "Ui/PopUps/Framework/PopupConstants.h"
#include "Ui/PopUps/PopUpLayout.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Utilities/Logging/ELog.h"
#include "Vantor/AbstractVTAssetReferenceExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace parlor {

namespace {

// Anchors the object to its parent's centre, so the position is an offset from there: {0, -480} is
// 480 units below it. An object without a RectTransform is left as it is.
void Place(engine::GameObject& object, engine::Vector2 position) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition(position);
    }
}

}  // namespace

void StartMinigamePopup::RegisterTemplate(engine::TemplateRegistry& templates) {
    templates.Register(PopupConstants::StartMinigamePopupAsset, [](engine::GameObject& root) {
        engine::TemplateRegistry& parts = root.GetEngine().Templates();
        FrameworkPopupLayout::AddRoot(root);
        auto* popup = root.AddComponent<StartMinigamePopup>();
        Views views;
        views.BackgroundImage = FrameworkPopupLayout::Backdrop(root, "Background", "white", {0.55f, 0.75f, 0.95f, 1});
        // From the logo down to the play button the pop-up fills the reference frame's height; a
        // shorter canvas shrinks it, the background still covering the whole screen.
        engine::GameObject& content = ReferenceFrameFitter::AddFrame(root, "Content");
        views.TitleImage = PopUpLayout::Picture(content, "Logo", "rounded_rect", {0, 700}, {760, 260}, engine::Color::White());
        // The mastery and play templates are used right after they are instantiated, so both must
        // be registered by the time this popup is built.
        engine::GameObject* mastery = parts.Instantiate(MetaWidgetTemplates::GameMasteryProgress, &content);
        Place(*mastery, {0, 330});
        views.Mastery = mastery->GetComponent<GameMasteryProgressWidget>();
        engine::GameObject* rewards = PopUpLayout::Box(content, "Rewards", {0, -60}, {900, 180});
        auto* row = rewards->AddComponent<engine::HorizontalLayoutGroup>();
        row->SetSpacing(24);
        // Cells keep their own size and gather in the middle, so one reward sits centred and
        // several spread evenly to both sides.
        row->SetChildControlSize(false, false);
        row->SetChildForceExpand(false, false);
        row->SetChildAlignment(engine::TextAlign::MiddleCenter);
        views.RewardContainer = rewards;
        views.RewardCell = ResourceDataWidgetReference(SerializableGuid(MetaWidgetTemplates::ResourceCellAsset));

        engine::GameObject* play = parts.Instantiate(LevelWinTemplates::PlayLevelButton, &content);
        Place(*play, {0, -480});
        // The id goes on the button's slot (the look built inside carries none of ours), and a tap
        // reaches it once that look is there to take it.
        views.PlayButton = play->GetComponent<PlayMinigameLevelButtonWidget>();
        auto* playId = play->AddComponent<AutomatedInteractionId>(PlayButtonId);
        // The check gets its own Ref because the views are moved into the popup below, and because
        // the Ref yields null once the widget is gone.
        engine::Ref<PlayMinigameLevelButtonWidget> playWidget = views.PlayButton;
        playId->SetReachCheck([playWidget](engine::Vector2) {
            const PlayMinigameLevelButtonWidget* widget = playWidget.Get();
            const PlayMinigameButtonVariationWidget* look = widget ? widget->Variation() : nullptr;
            // False while the look has not been built yet or is hidden.
            return look && look->GetGameObject().ActiveInHierarchy();
        });
        views.CloseButton = PopUpLayout::Button(content, "Close", CloseButtonId, "X", {420, 860}, PopUpLayout::Decline, {120, 120});
        views.HelpButton = PopUpLayout::Button(content, "Help", HelpButtonId, "?", {-420, 860}, PopUpLayout::Confirm, {120, 120});
        // Made under the root, not under the content frame, so the frame's shrinking does not
        // apply to it.
        views.Tutorial = TutorialButtonCutout::Instantiate(root);
        popup->SetViews(std::move(views));
    });
}

void StartMinigamePopup::Init(ContextBase& context) {
    VTPopup::Init(context);
    _context = &context;
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _gameStateService = &context.GetService<IGameStateService>();
    _hapticsService = &context.GetService<IHapticsService>();
    _commandService = &context.GetService<CommandService>();
    // A direct connection to the widget's signal, kept in a member so that OnViewDestroyed can
    // drop it.
    if (PlayMinigameLevelButtonWidget* play = _views.PlayButton.Get())
        _playClicked = play->Clicked.Connect([this](PlayMinigameLevelButtonWidget&) { OnPlayClicked(); });
    if (UiButton* close = _views.CloseButton.Get()) SubscribeButton(*close, [this] { OnCloseClicked(); });
    if (UiButton* help = _views.HelpButton.Get())
        SubscribeButton(*help, [] { PopupConstants::MasteryHelpPopup.LoadAndOpen().Forget(); });
}

engine::Task<void> StartMinigamePopup::PrepareInternal() {
    const MiniGameType type = Params()->MiniGameType;
    const MinigameConfig* config = _levelProgressionDataProvider->GetMinigameConfig(type);
    // Thrown before any task is added or the preload begins, so _hasPreload stays false and
    // OnViewDestroyed has nothing to unload.
    if (!config) throw std::runtime_error("[StartMinigamePopup] No config for " + std::string(MiniGameTypeName(type)));
    AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(config->FullScreenBackgroundSprite, _views.BackgroundImage));
    // The logo is optional. Without one the image is switched off, or the plain placeholder shape
    // from the template would show in its place.
    if (AbstractVTAssetReferenceExtensions::IsValid(config->TextLogoSprite))
        AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(config->TextLogoSprite, _views.TitleImage));
    else if (engine::Image* title = _views.TitleImage.Get())
        title->GetGameObject().SetActive(false);
    SetupTutorial();
    // The rewards depend on the difficulty of the level at the player's current index in this
    // game, not on the game alone.
    const LevelSequenceEntry entry = _levelProgressionDataProvider->GetMinigameSequenceLevel(type, _levelProgressionDataProvider->GetLevelIndex(type));
    if (PlayMinigameLevelButtonWidget* play = _views.PlayButton.Get()) play->Setup(type);
    if (GameMasteryProgressWidget* mastery = _views.Mastery.Get()) mastery->Setup(type, config->MasteryConfig.Get());
    for (const ResourceData& reward : _levelProgressionDataProvider->GetLevelRewards(entry.Difficulty)) AddPrepareTask(LoadRewardCell(reward));
    // Kept in a member and not added to the prepare tasks, so that the popup's opening does not
    // depend on it; StartAsync waits for it when play is tapped. _hasPreload records that there is
    // a task to await and a state to release.
    _preload = _gameStateService->PreloadState(MiniGameTypeExtensions::ToGameStateType(type));
    _hasPreload = true;
    co_return;
}

// Wraps the loader's task, which yields a widget, in one that yields nothing, for AddPrepareTask.
// The reward is taken by value so that it outlives the loop variable it came from.
engine::Task<void> StartMinigamePopup::LoadRewardCell(ResourceData reward) {
    engine::Task<ResourceDataWidget*> cell = _views.RewardCell.LoadAndSetupAsync(engine::Vector3{}, _views.RewardContainer.Get(), std::move(reward));
    co_await cell;
}

void StartMinigamePopup::SetupTutorial() {
    TutorialView* tutorial = _views.Tutorial.Get();
    PlayMinigameLevelButtonWidget* play = _views.PlayButton.Get();
    auto* playRect = play ? play->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    // The cutout is shown only to a player who has not played any game, and only if there is a
    // play button with a rectangle to cut around.
    if (!tutorial || !playRect || !_levelProgressionDataProvider->HasNotPlayedAnyGame()) return;
    // A tap on the cutout takes the same path as the button, so the guard in OnPlayClicked covers
    // both.
    TutorialButtonCutout::Show(*tutorial, *playRect, CutoutScale, [this] { OnPlayClicked(); });
}

// Once play has been tapped the close button does nothing: a close then would replace the
// started result and drop the preload that the state change is about to use.
void StartMinigamePopup::OnCloseClicked() {
    if (_isStartInProgress || _isClosing) return;
    // Result{false} is what later lets OnViewDestroyed unload the preloaded state.
    _isClosing = true;
    Close(Result{false}, true).Forget();
}

void StartMinigamePopup::OnPlayClicked() {
    if (_isStartInProgress || _isClosing) return;
    // Must be set before StartAsync, which can suspend on the preload: a second tap during that
    // wait then returns at the guard above.
    _isStartInProgress = true;
    StartAsync().Forget();
}

engine::Task<void> StartMinigamePopup::StartAsync() {
    // The preload is awaited once. If the start is refused and the player taps play again,
    // _isPreloadCompleted is already true and the attempt goes straight to the command.
    if (!_isPreloadCompleted && _hasPreload) {
        try {
            co_await _preload;
        } catch (const engine::OperationCanceledException&) {
            // Cancellation is not a failed preload: it ends the start here instead of being logged
            // and followed by a state change. This handler has to stand before the general one.
            throw;
        } catch (const std::exception& error) {
            // The state change loads the scene itself when the preload did not.
            ELog::LogError(std::string("[StartMinigamePopup] The preload failed: ") + error.what());
        }
    }
    // Also set after a failed preload, so a retry does not await the same task again.
    _isPreloadCompleted = true;
    StartMinigameCommand& start = StartMinigameCommandExtensions::GetStartMinigameCommand(*_commandService, Params()->MiniGameType);
    std::shared_ptr<const StartMinigameCommand::Status> status;
    // A refusal may come with a status that says why, or with none, hence the null checks below.
    if (!start.CanExecute(status, false)) {
        // The popup stays open after a refusal, so play and close have to work again.
        _isStartInProgress = false;
        // Missing lives lead to the lives centre, where the player can act on it; for other
        // refusals the player is told the reason, with an empty message if there is no status.
        if (status && status->AreLivesMissing)
            CommandExtensions::StartCommand(
                CommandBase::Create<LivesCenterPopUpCommand>(*_context, LivesCenterPopUpCommand::Source::MainScreenGameButton));
        else
            LevelStartRefusal::Tell(*_context, Params()->MiniGameType, status ? status->ReasonMessage : std::string(),
                                    "[StartMinigamePopup]");
        co_return;
    }
    _isClosing = true;
    // Closes with true before the command runs, so OnViewDestroyed already finds a started game
    // and leaves the preloaded state alone.
    Close(Result{true}, true).Forget();
    // The popup may be gone when the chain's listeners run: they hold the services, not it.
    IHapticsService* haptics = _hapticsService;
    IGameStateService* gameStates = _gameStateService;
    CommandService* commands = _commandService;
    // The haptic plays for each result that arrives; the game is entered only if the result names
    // a level that has its data.
    start.Execute([haptics, gameStates, commands](const StartMinigameCommand::Result& result, const CommandContext&) {
        haptics->PlayHaptic(HapticEffect::TransitionBtnClick);
        const auto& entry = result.Status.LevelSequenceEntry;
        if (!entry || !entry->LevelData) return;
        // A change that fails leaves the player on the menu, the level started for it ended again.
        EnterStartedMinigame(*gameStates, *commands, entry->LevelData->Minigame(), "[StartMinigamePopup]").Forget();
    });
}

void StartMinigamePopup::OnViewDestroyed() {
    VTPopup::OnViewDestroyed();
    _playClicked = {};
    // IsClosed is asked first, so the result is read only when there is one. Close gives false and
    // the state is unloaded; play gives true and it is kept; a view destroyed without closing
    // counts as not started and is unloaded too.
    const bool started = IsClosed() && PopupResult().StartedGame;
    // The service and the parameters can be missing if the view is destroyed before Init or
    // without having been opened.
    if (started || !_hasPreload || !_gameStateService || !Params()) return;
    _gameStateService->UnloadPreloadedState(MiniGameTypeExtensions::ToGameStateType(Params()->MiniGameType)).Forget();
}

}  // namespace parlor
