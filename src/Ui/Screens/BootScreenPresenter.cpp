/*
 * Takes the boot screen from its loading texts to the first game state, and brings it back with an
 * error and a retry when that change does not go through. TransitionToMain uses the service that
 * Init stores, so Init has to run first. The retry handler leads back into TransitionToMain, so
 * the player can repeat the attempt until a change is done. The views are held as refs and looked
 * up at each use, and a missing one skips just its own step.
 */
#include "Ui/Screens/BootScreenPresenter.h"

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Ui/Screens/BootScreen.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace parlor {

void BootScreenPresenter::SetView(engine::GameObject* screen, engine::Text* status, engine::Button* retry) {
    _screen = screen;
    _status = status;
    _retry = retry;
    _bootView = screen ? screen->GetComponent<BootScreen>() : nullptr;
    // Drops the handler of an earlier button, even when the new view comes without one.
    _retryClicked.Disconnect();
    if (retry) {
        _retryClicked = retry->OnClick().Connect([this] {
            // The first click hides the button, so a further click stops here and cannot start a
            // second transition.
            if (!IsRetryShown()) return;
            SetRetryShown(false);
            if (auto* label = _status.Get()) label->SetText(LoadingText);
            if (BootScreen* view = _bootView.Get()) view->StartLoadingTexts();
            TransitionToMain().Forget();
        });
        SetRetryShown(false);
    }
}

void BootScreenPresenter::Init(ContextBase& context) { _gameStateService = &context.GetService<IGameStateService>(); }

void BootScreenPresenter::Activate() {
    if (BootScreen* view = _bootView.Get(); view && IsScreenShown()) view->StartLoadingTexts();
}

void BootScreenPresenter::RemoveView() {
    if (BootScreen* view = _bootView.Get()) view->StopLoadingTexts();
    if (auto* screen = _screen.Get()) screen->SetActive(false);
}

// The wait comes before the target is chosen, so the level to play is read once the earlier change
// has finished.
engine::Task<void> BootScreenPresenter::TransitionToMain() {
    while (_gameStateService->IsTransitioning()) co_await engine::NextFrame();
    GameStateType target = GameStateType::Main;
    if (BootGameState::IsUsingLevelEditor)
        if (auto level = _gameStateService->LevelToPlay()) target = MiniGameTypeExtensions::ToGameStateType(level->Minigame());
    const StateChangeResult result = co_await _gameStateService->ChangeState(target);
    if (result == StateChangeResult::Done) {
        RemoveView();  // already down when the first scene came in behind it
        co_return;
    }
    // Any result other than Done, Failed or Dropped is reported as StateNotRegistered.
    ShowHandOffError(result == StateChangeResult::Failed ? "StateChangeFailed"
                     : result == StateChangeResult::Dropped ? "StateChangeDropped"
                                                            : "StateNotRegistered");
}

void BootScreenPresenter::ShowHandOffError(const std::string& code) {
    _startupError = code;
    // A cycle left running could write a loading text over the error.
    if (BootScreen* view = _bootView.Get()) view->StopLoadingTexts();
    auto* screen = _screen.Get();
    if (!screen) return;
    // RemoveView may have hidden the screen, and IsRetryShown needs the whole hierarchy active for
    // the retry to accept a click.
    screen->SetActive(true);
    if (auto* canvas = screen->GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(ErrorSortingOrder);
    }
    if (auto* status = _status.Get()) status->SetText(std::string(HandOffErrorText) + "\n(" + code + ")");
    SetRetryShown(true);
}

void BootScreenPresenter::SetRetryShown(bool shown) {
    if (auto* retry = _retry.Get()) retry->GetGameObject().SetActive(shown);
}

bool BootScreenPresenter::IsRetryShown() const {
    auto* retry = _retry.Get();
    return retry && retry->GetGameObject().ActiveInHierarchy();
}

// Changes the text only: unlike the hand-off error, it neither shows a hidden screen nor offers
// the retry.
void BootScreenPresenter::ShowStartupError(const std::string& code) {
    _startupError = code;
    if (BootScreen* view = _bootView.Get()) view->StopLoadingTexts();
    if (auto* status = _status.Get()) status->SetText(std::string(ErrorText) + "\n(" + code + ")");
}

bool BootScreenPresenter::IsScreenShown() const {
    auto* screen = _screen.Get();
    return screen && screen->ActiveSelf();
}

}  // namespace parlor
