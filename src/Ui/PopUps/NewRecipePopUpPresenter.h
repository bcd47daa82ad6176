#pragma once

#include "Game/Core/MiniGameType.h"
#include "Ui/PopUps/NewRecipePopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace parlor {

class TransitionScreenConfigScriptable;

// Shows the mini-game's recipe card from the transition-screen config (the template's card
// without one), flying in from `recipeFlyFrom`; once the view reports its button, the popup closes.
class NewRecipePopUpPresenter final : public ScreenPresenterBase<NewRecipePopUpView> {
public:
    NewRecipePopUpPresenter(ContextBase& context, MiniGameType gameType, engine::Transform* recipeFlyFrom);

    void ResolveServices() override;
    void ShowView(WindowCallbacks callbacks = {}) override;
    void Dispose() override;

protected:
    void BindUiEvents() override;

private:
    void ProceedBtn();

    MiniGameType _gameType;
    engine::Ref<engine::Transform> _recipeFlyFrom;
    const TransitionScreenConfigScriptable* _screenConfig = nullptr;
    engine::Connection _btnClicked;
};

}  // namespace parlor
