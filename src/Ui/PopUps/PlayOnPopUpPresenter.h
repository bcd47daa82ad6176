#pragma once

#include <optional>

#include "Game/Core/Managers/PlayOnUserDecisionResult.h"
#include "Ui/PopUps/LevelFlowPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

class PlayOnCommand;

// The play-on offer: its play button, when the continue can be paid, decides to play on and
// closes the pop-up (when it cannot, the pop-up says what is missing, as the shop does not exist
// yet); its close button declines. Disposing the pop-up completes the decision, declined when
// none was made. It never executes the command.
class PlayOnPopUpPresenter : public ScreenPresenterBase<LevelFlowPopUpView> {
public:
    PlayOnPopUpPresenter(ContextBase& context, PlayOnCommand& command,
                         engine::TaskCompletionSource<PlayOnUserDecisionResult> decided);

    void Dispose() override;

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    void Decide(bool playOn);

    PlayOnCommand* _command;
    engine::TaskCompletionSource<PlayOnUserDecisionResult> _decided;
    std::optional<PlayOnUserDecisionResult> _pending;
    engine::Connection _primaryClicked;
    engine::Connection _secondaryClicked;
};

// The confirmation after a declined offer: the same contract.
class PlayOnAreYouSurePopUpPresenter final : public PlayOnPopUpPresenter {
public:
    using PlayOnPopUpPresenter::PlayOnPopUpPresenter;
};

}  // namespace parlor
