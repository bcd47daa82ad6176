/*
 * Records the first answer given and holds it until Complete, so clicks made while the window is
 * closing change nothing.
 */
#include "Ui/PopUps/PlayOnDecision.h"

#include "Commands/CloseTopWindowCommand.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Modules/PlayOn/PlayOnCommand.h"
#include "Ui/PopUps/LevelPopUpFlow.h"

namespace parlor {

void PlayOnDecision::PlayOn(ContextBase& context) {
    if (_pendingResult) return;
    // Asked again on each click, so after a purchase in the shop the same button can go through.
    // Opening the shop records nothing.
    if (!_playOnCommand->CanExecute()) {
        LevelPopUpFlow::OpenShop(context);
        return;
    }
    _pendingResult = PlayOnUserDecisionResult{true, nullptr};
    CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(true));
}

void PlayOnDecision::Decline() {
    if (_pendingResult) return;
    _pendingResult = PlayOnUserDecisionResult{false, nullptr};
    CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(true));
}

void PlayOnDecision::Complete() {
    _resultCompletionSource.TrySetResult(_pendingResult.value_or(PlayOnUserDecisionResult{false, nullptr}));
}

}  // namespace parlor
