#pragma once

#include "Game/Core/Results/CommandResultHandlerBase.h"
#include "Game/Minigames/TripleMatch/Commands/TRMMagnetBoosterCommand.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace parlor {
class GameMenuScreenPresenter;
}

namespace parlor::triplematch {

class TRMGameFieldWidget;
class TRMGameManager;
class TRMLevelObjectivesWidget;
class TRMTrayWidget;

// Plays the magnet's result: its tray items and field items go at once, the objectives bar
// updates, and a magnet that won the level triggers the win a second later. The delayed win is
// bound to the level's field: once it is gone (the level left), nothing is triggered.
class TRMMagnetResultHandler final : public CommandResultHandlerBase<TRMMagnetBoosterCommand::Result> {
public:
    static constexpr float WinDelaySeconds = 1;

    TRMMagnetResultHandler(TRMGameFieldWidget* fieldWidget, TRMTrayWidget* trayWidget, TRMLevelObjectivesWidget* objectivesWidget,
                           TRMGameManager* gameManager, GameMenuScreenPresenter* menuPresenter);

    GameMenuScreenPresenter* MenuPresenter() const { return _menuPresenter; }

protected:
    void HandleInternal(const TRMMagnetBoosterCommand::Result& result, const CommandContext& context) override;

private:
    static engine::Task<void> TriggerWinLater(TRMGameFieldWidget& field, TRMGameManager* gameManager);

    engine::Ref<TRMGameFieldWidget> _fieldWidget;
    engine::Ref<TRMTrayWidget> _trayWidget;
    engine::Ref<TRMLevelObjectivesWidget> _objectivesWidget;
    TRMGameManager* _gameManager = nullptr;
    // Kept for the booster effects; the magnet shows none of its own.
    GameMenuScreenPresenter* _menuPresenter = nullptr;
};

}  // namespace parlor::triplematch
