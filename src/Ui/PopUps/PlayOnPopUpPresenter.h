#pragma once

#include "Game/Core/Managers/PlayOnUserDecisionResult.h"
#include "Ui/PopUps/PlayOnDecision.h"
#include "Ui/PopUps/PlayOnPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

class LevelProgressionDataProvider;
class PlayOnCommand;

// The play-on offer. It reads everything it shows from the command's status: header, tag,
// price ("Free" for a token) and the playing game's content for the offer's reason. The play-on
// button opens the shop while the continue cannot be paid, else records the activation and
// closes; the close button declines. The answer goes out once, when the presenter is disposed
// after the close, whatever closed it. The command itself is never executed here.
class PlayOnPopUpPresenter final : public ScreenPresenterBase<PlayOnPopUpView> {
public:
    PlayOnPopUpPresenter(ContextBase& context, PlayOnCommand& playOnCommand,
                         engine::TaskCompletionSource<PlayOnUserDecisionResult> resultCompletionSource);

    void ResolveServices() override;
    void Dispose() override;
    // Reads the command's status again; with `updateContent` the content is chosen again too.
    void UpdateView(bool updateContent);

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    PlayOnDecision _decision;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    engine::Connection _closeClicked;
    engine::Connection _playOnClicked;
    engine::Connection _shopClicked;
    engine::Connection _offerPurchased;
};

}  // namespace parlor
