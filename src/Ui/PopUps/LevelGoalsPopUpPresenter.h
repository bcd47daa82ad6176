#pragma once

#include "Game/Core/MiniGameType.h"
#include "Ui/PopUps/LevelGoalsPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/async/Task.h"

namespace parlor {

class TransitionScreenConfigScriptable;

// Shows the mini-game's goal from the transition-screen config; without goal data the template's
// texts stay and the popup cannot be skipped. A skip cuts the running animation short and
// completes SkipAnimationTask once; the opener closes the popup.
class LevelGoalsPopUpPresenter final : public ScreenPresenterBase<LevelGoalsPopUpView> {
public:
    LevelGoalsPopUpPresenter(ContextBase& context, MiniGameType gameType);

    void ResolveServices() override;
    void ShowView(WindowCallbacks callbacks = {}) override;
    void Dispose() override;

    engine::Task<void> SkipAnimationTask() const { return _skipped; }
    bool IsViewAnimating() const;
    bool IsSkippable() const { return true; }
    void ProceedSkipBtn();

protected:
    void BindUiEvents() override;

private:
    MiniGameType _gameType;
    engine::TaskCompletionSource<void> _completionSource;
    engine::Task<void> _skipped;
    const TransitionScreenConfigScriptable* _screenConfig = nullptr;
    engine::Connection _buttonClicked;
};

}  // namespace parlor
