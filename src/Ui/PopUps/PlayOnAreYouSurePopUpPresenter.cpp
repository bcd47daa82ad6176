/*
 * Shows the price and the life at stake, and passes both buttons to the shared PlayOnDecision.
 * Services are resolved before the view is configured, because ConfigureView uses the lives
 * provider without a null check. The clicks record an answer, and Dispose delivers it.
 */
#include "Ui/PopUps/PlayOnAreYouSurePopUpPresenter.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/PlayOn/PlayOnCommand.h"
#include "Services/CommandService/CommandService.h"

namespace parlor {

PlayOnAreYouSurePopUpPresenter::PlayOnAreYouSurePopUpPresenter(
    ContextBase& context, PlayOnCommand& playOnCommand,
    engine::TaskCompletionSource<PlayOnUserDecisionResult> resultCompletionSource)
    : ScreenPresenterBase(context), _decision(playOnCommand, std::move(resultCompletionSource)) {}

void PlayOnAreYouSurePopUpPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    _commandService = &Context().GetService<CommandService>();
    _livesDataProvider = &Context().GetService<LivesDataProvider>();
}

void PlayOnAreYouSurePopUpPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    PlayOnAreYouSurePopUpView* view = View();
    if (!view) return;
    std::shared_ptr<const PlayOnCommand::Status> status;
    // Called for the status it fills in. The returned verdict is ignored, so the price shows even
    // when the player cannot pay it.
    _decision.Command().CanExecute(status, true);
    if (status) view->Configure(status->Cost);
    view->SetBrokenHeartVisible(!_livesDataProvider->IsInfiniteLivesModeActive());
}

void PlayOnAreYouSurePopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    PlayOnAreYouSurePopUpView* view = View();
    if (!view) return;
    _closeClicked = view->OnCloseBtnClicked.Connect([this] { _decision.Decline(); });
    _playOnClicked = view->OnPlayOnBtnClicked.Connect([this] { _decision.PlayOn(Context()); });
}

void PlayOnAreYouSurePopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _closeClicked = {};
    _playOnClicked = {};
    // Comes after the connections are dropped, so no click can still change the answer. A popup
    // closed without a click reports a refusal.
    _decision.Complete();
}

}  // namespace parlor
