#pragma once

#include "Ui/PopUps/LevelFlowPopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {

class GameManagerBase;

// The lose pop-up: retry tears the level down, starts the mini-game's next attempt and launches
// it under the same manager; home goes back to the main menu. A retry that cannot start (no
// lives left) goes home too.
class LosePopUpPresenter final : public ScreenPresenterBase<LevelFlowPopUpView> {
public:
    LosePopUpPresenter(ContextBase& context, GameManagerBase& gameManager);

    void Dispose() override;

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    void Close();

    engine::Ref<GameManagerBase> _gameManager;
    engine::Connection _retryClicked;
    engine::Connection _homeClicked;
    bool _isDecided = false;
};

}  // namespace parlor
