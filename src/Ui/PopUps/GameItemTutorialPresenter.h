#pragma once

#include <memory>

#include "Commands/ICommand.h"
#include "Game/Core/Tutorial/TutorialPopUpItemConfigScriptable.h"
#include "Ui/PopUps/GameItemTutorialView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/core/Signal.h"

namespace parlor {

// Shows the game-item tutorial pop-up configured from the item's config; the button runs its
// command without awaiting it.
class GameItemTutorialPresenter : public ScreenPresenterBase<GameItemTutorialView> {
public:
    GameItemTutorialPresenter(ContextBase& context, std::shared_ptr<ICommand> onBtnClicked,
                              TutorialPopUpItemConfigScriptable::Ptr cfg);

    void ShowView(WindowCallbacks callbacks = {}) override;
    void Dispose() override;

protected:
    void BindUiEvents() override;

private:
    std::shared_ptr<ICommand> _onBtnClicked;
    TutorialPopUpItemConfigScriptable::Ptr _cfg;
    engine::Connection _btnClicked;
};

}  // namespace parlor
