#pragma once

#include "Game/Core/MiniGameType.h"
#include "Ui/PopUps/RecipySelectionPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"

namespace parlor {

class TransitionScreenConfigScriptable;

// Shows the mini-game's recipe card from the transition-screen config (the template's card
// without one); the close button closes the pop-up.
class RecipySelectionPopUpPresenter final : public ScreenPresenterBase<RecipySelectionPopUpView> {
public:
    RecipySelectionPopUpPresenter(ContextBase& context, MiniGameType gameType);

    void ResolveServices() override;
    void ShowView(WindowCallbacks callbacks = {}) override;
    void Dispose() override;

protected:
    void BindUiEvents() override;

private:
    MiniGameType _gameType;
    const TransitionScreenConfigScriptable* _screenConfig = nullptr;
    engine::Connection _closeClicked;
};

}  // namespace parlor
