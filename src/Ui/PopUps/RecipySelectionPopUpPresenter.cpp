/*
 * Feeds a mini-game's recipe pictures from the config into the popup and closes the window on
 * request. ResolveServices has to run before ShowView, because it fetches the config that ShowView
 * looks the game type up in.
 */
#include "Ui/PopUps/RecipySelectionPopUpPresenter.h"

#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CommandBase.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Services/ConfigService/ConfigService.h"
#include "Ui/Screens/Configs/TransitionScreenConfigScriptable.h"

namespace parlor {

RecipySelectionPopUpPresenter::RecipySelectionPopUpPresenter(ContextBase& context, MiniGameType gameType)
    : ScreenPresenterBase(context), _gameType(gameType) {}

void RecipySelectionPopUpPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    auto* configs = Context().TryGetService<ConfigService>();
    _screenConfig = configs ? configs->GetConfigSingleton<TransitionScreenConfigScriptable>() : nullptr;
}

void RecipySelectionPopUpPresenter::ShowView(WindowCallbacks callbacks) {
    TransitionScreenConfigScriptable::RecipyData recipe;
    // The pictures are set before the base class shows the view. Without a view, a config or an
    // entry for this game, the step is skipped and the popup still opens.
    if (RecipySelectionPopUpView* view = View(); view && _screenConfig && _screenConfig->TryGetRecipyData(_gameType, recipe))
        view->Configure(recipe.icon, recipe.iconFrame);
    ScreenPresenterBase::ShowView(std::move(callbacks));
}

void RecipySelectionPopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    // The handler captures nothing, so running it does not depend on this presenter.
    if (RecipySelectionPopUpView* view = View())
        _closeClicked = view->OnCloseBtnClicked.Connect(
            [] { CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(false)); });
}

void RecipySelectionPopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _closeClicked = {};
}

}  // namespace parlor
