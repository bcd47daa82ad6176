#pragma once

#include "Game/Core/Managers/PlayOnUserDecisionResult.h"
#include "Ui/PopUps/PlayOnAreYouSurePopUpView.h"
#include "Ui/PopUps/PlayOnDecision.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

class CommandService;
class LivesDataProvider;
class PlayOnCommand;

// The second ask after a declined offer, with the play-on popup's answer contract: the price, and
// the broken heart unless infinite lives are running (the loss then costs no life).
class PlayOnAreYouSurePopUpPresenter final : public ScreenPresenterBase<PlayOnAreYouSurePopUpView> {
public:
    PlayOnAreYouSurePopUpPresenter(ContextBase& context, PlayOnCommand& playOnCommand,
                                   engine::TaskCompletionSource<PlayOnUserDecisionResult> resultCompletionSource);

    void ResolveServices() override;
    void Dispose() override;

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    PlayOnDecision _decision;
    CommandService* _commandService = nullptr;
    LivesDataProvider* _livesDataProvider = nullptr;
    engine::Connection _closeClicked;
    engine::Connection _playOnClicked;
};

}  // namespace parlor
