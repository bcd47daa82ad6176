#include "Ui/PopUps/PlayOnPopUpPresenter.h"

#include <string>
#include <utility>

#include "Game/Modules/PlayOn/PlayOnCommand.h"
#include "Services/UiManagerService/IUiManagerService.h"

namespace parlor {

PlayOnPopUpPresenter::PlayOnPopUpPresenter(ContextBase& context, PlayOnCommand& command,
                                           engine::TaskCompletionSource<PlayOnUserDecisionResult> decided)
    : ScreenPresenterBase(context), _command(&command), _decided(std::move(decided)) {}

void PlayOnPopUpPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    LevelFlowPopUpView* view = View();
    if (!view) return;
    std::shared_ptr<const PlayOnCommand::Status> status = _command->GetStatus();
    std::string message = status ? status->TagPlateText : std::string();
    if (status && status->IsUsingFreeToken)
        message += " - free";
    else if (status && status->Cost.Amount > 0)
        message += " - " + std::to_string(status->Cost.Amount) + " coins";
    view->SetMessage(message);
}

void PlayOnPopUpPresenter::BindUiEvents() {
    LevelFlowPopUpView* view = View();
    if (!view) return;
    _primaryClicked = view->OnPrimaryClicked.Connect([this] {
        if (_command->CanExecute()) {
            Decide(true);
            return;
        }
        std::shared_ptr<const PlayOnCommand::Status> status = _command->GetStatus();
        if (LevelFlowPopUpView* shown = View()) shown->SetMessage(status ? status->ReasonMessage : std::string());
    });
    _secondaryClicked = view->OnSecondaryClicked.Connect([this] { Decide(false); });
}

void PlayOnPopUpPresenter::Decide(bool playOn) {
    if (_pending) return;
    _pending = PlayOnUserDecisionResult{playOn, _command};
    LevelFlowPopUpView* view = View();
    if (UiManager() && view) UiManager()->CloseWindow(*view);
}

void PlayOnPopUpPresenter::Dispose() {
    _primaryClicked = {};
    _secondaryClicked = {};
    _decided.TrySetResult(_pending.value_or(PlayOnUserDecisionResult{false, _command}));
    ScreenPresenterBase::Dispose();
}

}  // namespace parlor
