#include "Ui/PopUps/GameItemTutorialPresenter.h"

#include <utility>

#include "Extensions/CommandExtensions.h"

namespace parlor {

GameItemTutorialPresenter::GameItemTutorialPresenter(ContextBase& context, std::shared_ptr<ICommand> onBtnClicked,
                                                     TutorialPopUpItemConfigScriptable::Ptr cfg)
    : ScreenPresenterBase(context), _onBtnClicked(std::move(onBtnClicked)), _cfg(std::move(cfg)) {}

void GameItemTutorialPresenter::ShowView(WindowCallbacks callbacks) {
    if (GameItemTutorialView* view = View(); view && _cfg) view->Configure(*_cfg);
    ScreenPresenterBase::ShowView(std::move(callbacks));
}

void GameItemTutorialPresenter::BindUiEvents() {
    GameItemTutorialView* view = View();
    if (!view) return;
    // The command is kept alive by the task it runs, not by this presenter, which the close
    // it asks for disposes.
    _btnClicked = view->OnBtnClicked.Connect([command = _onBtnClicked] {
        if (command) CommandExtensions::StartCommand(command);
    });
}

void GameItemTutorialPresenter::Dispose() {
    _btnClicked = {};
    ScreenPresenterBase::Dispose();
}

}  // namespace parlor
