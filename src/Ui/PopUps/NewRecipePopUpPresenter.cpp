/*
 * Feeds the recipe card's pictures and starting point to the view, then waits for the view's
 * report to close the window. ResolveServices has to run before ShowView, which reads the config
 * found there. The view holds back its signal until the second press, so this presenter sees a
 * single event for the whole reveal.
 */
#include "Ui/PopUps/NewRecipePopUpPresenter.h"

#include "Commands/CloseTopWindowCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Services/ConfigService/ConfigService.h"
#include "Ui/Screens/Configs/TransitionScreenConfigScriptable.h"
#include "engine/core/Transform.h"

namespace parlor {

NewRecipePopUpPresenter::NewRecipePopUpPresenter(ContextBase& context, MiniGameType gameType, engine::Transform* recipeFlyFrom)
    : ScreenPresenterBase(context), _gameType(gameType), _recipeFlyFrom(recipeFlyFrom) {}

void NewRecipePopUpPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    auto* configs = Context().TryGetService<ConfigService>();
    // The config is optional: without the service, or without data for this game, ShowView skips
    // Configure and the window still opens.
    _screenConfig = configs ? configs->GetConfigSingleton<TransitionScreenConfigScriptable>() : nullptr;
}

void NewRecipePopUpPresenter::ShowView(WindowCallbacks callbacks) {
    TransitionScreenConfigScriptable::RecipyData recipe;
    // Configure runs before the base shows the window, so the card is already at its starting
    // point when the view's OnShowEnd begins the flight.
    if (NewRecipePopUpView* view = View(); view && _screenConfig && _screenConfig->TryGetRecipyData(_gameType, recipe))
        view->Configure(recipe.icon, recipe.iconFrame, _recipeFlyFrom.Get());
    ScreenPresenterBase::ShowView(std::move(callbacks));
}

void NewRecipePopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    if (NewRecipePopUpView* view = View()) _btnClicked = view->OnBtnClicked.Connect([this] { ProceedBtn(); });
}

void NewRecipePopUpPresenter::ProceedBtn() {
    if (NewRecipePopUpView* view = View()) view->Unsubscribe();
    CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(true));
}

void NewRecipePopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _btnClicked = {};
}

}  // namespace parlor
