#pragma once

#include "Game/Core/Views/GameTimerWidgetBase.h"
#include "Game/Minigames/TripleMatch/Commands/TRMLoseLevelCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMWinLevelCommand.h"
#include "Game/Minigames/TripleMatch/Views/ITRMTimerWidget.h"

namespace parlor {
class BoosterConfig;
}

namespace parlor::triplematch {

struct TRMGameTimerWidgetParam : GameTimerWidgetBaseParam {};

// The level's countdown on the triple-match commands, with the time-freeze and extra-time
// boosters. A freeze bought while the clock is paused (a popup, a tutorial step) waits for the
// clock to count again; one the clock can never take is ended at once, so the level is never
// left frozen with no freeze running and the booster's HUD effect always ends.
class TRMGameTimerWidget final
    : public GameTimerWidgetBase<TRMGameTimerWidgetParam, TRMWinLevelCommand::Result, TRMLoseLevelCommand::Result>,
      public ITRMTimerWidget {
public:
    void Setup(TRMModelContainer* timerData) override;
    void StartLevel() override { GameTimerWidgetBase::StartLevel(); }
    void Resume() override { GameTimerWidgetBase::Resume(); }

    // Seconds of a bought freeze that waits for the clock; 0 when none waits.
    double PendingFreezeSeconds() const { return _pendingFreezeSeconds; }

protected:
    void InitInternal() override;
    void InitializeResultHandlers(CommandResultDispatcher& dispatcher) override;
    void UpdateWidget(float dt) override;
    void OnResumed() override;
    void OnReset() override;

    VTCommand<>* GetStartLevelCommand() override;
    VTCommand<>* GetTimerFinishedCommand() override;
    VTCommand<>* GetOnTickCommand(ITimerService::TimeSpan remainingTime) override;
    VTCommand<>* GetTimeFreezeEndedCommand() override;

private:
    void OnFreeze(double durationSeconds);
    void OnFreezeEnded();
    void StartPendingFreeze();
    void EndFreezeNow();

    const BoosterConfig* _freezeBooster = nullptr;
    double _pendingFreezeSeconds = 0;
};

}  // namespace parlor::triplematch
