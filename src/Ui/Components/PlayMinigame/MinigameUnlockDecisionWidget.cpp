/*
 * Offers a choice between two games, with two buttons and an image for each side. Setup packs both
 * games and their callbacks into one parameter object, which the click handlers and Prepare read
 * later. Init wires the buttons and hides the widget through its canvas group, Prepare queues the
 * pictures and the scene work before handing over to the base class, and Play makes the result
 * visible. SetViews has to come before Init, since Init subscribes to the buttons it finds and
 * skips missing ones.
 */
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidget.h"

#include <exception>
#include <string>

#include "Commands/PreloadGameStateCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/AssetReference/AssetReferencesExtensions.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Components/UiButton.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/UiTweens.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace parlor {

namespace {

// The command is kept alive until its run has ended. The preload only speeds the choice up: a
// game whose scene cannot load fails its start later, not the widget now.
engine::Task<void> PreloadAsync(std::shared_ptr<ICommand> command) {
    // The try has to enclose the co_await, because a failure during the run surfaces there;
    // uncaught, it would end this task with the exception and reach whoever awaits it.
    try {
        co_await command->ExecuteAsync();
    } catch (const std::exception& error) {
        ELog::LogError(std::string("[MinigameUnlockDecisionWidget] The new game's preload failed: ") + error.what());
    }
}

}  // namespace

void MinigameUnlockDecisionWidget::SetViews(const Views& views) {
    _keepGoingButton = views.KeepGoingButton;
    _keepGoingGameButton = views.KeepGoingGameButton;
    _tryNewButton = views.TryNewButton;
    _tryNewGameButton = views.TryNewGameButton;
    _keepGoingImage = views.KeepGoingImage;
    _tryNewImage = views.TryNewImage;
    _animator = views.Animator;
    _canvasGroup = views.CanvasGroup;
}

void MinigameUnlockDecisionWidget::Setup(MiniGameType keepGoingMinigameType, std::function<void()> keepGoingAction,
                                         MiniGameType tryNewMinigameType, std::function<void()> tryNewAction) {
    auto params = std::make_shared<Param>();
    params->KeepGoingMinigameType = keepGoingMinigameType;
    params->KeepGoingAction = std::move(keepGoingAction);
    params->TryNewMinigameType = tryNewMinigameType;
    params->TryNewAction = std::move(tryNewAction);
    SetParams(std::move(params));
}

void MinigameUnlockDecisionWidget::Init(ContextBase& context) {
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    // Both buttons of a side share one handler. It looks the callback up at the moment of the tap,
    // so a later Setup takes effect without subscribing again.
    for (UiButton* button : {_keepGoingButton.Get(), _keepGoingGameButton.Get()})
        if (button) SubscribeButton(*button, [this] { ChooseKeepGoing(); });
    for (UiButton* button : {_tryNewButton.Get(), _tryNewGameButton.Get()})
        if (button) SubscribeButton(*button, [this] { ChooseTryNew(); });
    // Without a canvas group the widget is neither hidden here nor faded in by Play.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
}

void MinigameUnlockDecisionWidget::ChooseKeepGoing() {
    if (Params() && Params()->KeepGoingAction) Params()->KeepGoingAction();
}

void MinigameUnlockDecisionWidget::ChooseTryNew() {
    if (Params() && Params()->TryNewAction) Params()->TryNewAction();
}

// With no parameters or no data provider, nothing is queued and the base preparation runs alone. A
// side whose game has no config, or whose image is missing, keeps the picture it has while the
// other side still loads.
engine::Task<void> MinigameUnlockDecisionWidget::Prepare() {
    if (Params() && _levelProgressionDataProvider) {
        MinigameConfig* config = nullptr;
        if (_keepGoingImage && _levelProgressionDataProvider->TryGetConfigForMinigame(Params()->KeepGoingMinigameType, config) && config)
            AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(config->GameSpriteRef, _keepGoingImage));
        // Cleared so that the null check below tests what the second lookup delivers and not the
        // first game's config.
        config = nullptr;
        if (_tryNewImage && _levelProgressionDataProvider->TryGetConfigForMinigame(Params()->TryNewMinigameType, config) && config)
            AddPrepareTask(AssetReferencesExtensions::LoadIntoImage(config->GameSpriteRef, _tryNewImage));
        // The menu's preloaded scene makes way for the new game's, so choosing it starts quickly.
        // Never the menu that is showing, though: that would unload the screen under the widget.
        auto* gameStates = ServiceLocator::Global().TryGet<IGameStateService>();
        // When the current state is Main, or no state service is registered, the unload alone is
        // skipped; the preload below is still queued.
        if (gameStates && gameStates->CurrentState() != GameStateType::Main)
            AddPrepareTask(gameStates->UnloadPreloadedState(GameStateType::Main));
        AddPrepareTask(PreloadAsync(std::make_shared<PreloadGameStateCommand>(
            MiniGameTypeExtensions::ToGameStateType(Params()->TryNewMinigameType))));
    }
    return VTWidget::Prepare();
}

// Starts the fade to full alpha, 0.2 seconds long, together with the animator's trigger and waits
// for neither.
void MinigameUnlockDecisionWidget::Play() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) UiTweens::Fade(*group, 1, FadeInSeconds);
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(PlayTrigger);
}

}  // namespace parlor
