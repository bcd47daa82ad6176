#pragma once

#include "Game/Core/Views/GameTimerWidgetBase.h"
#include "Game/Minigames/ArrowsAway/Commands/ARALoseLevelCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAWinLevelCommand.h"
#include "engine/core/Signal.h"

namespace parlor::arrowsaway {

class ARAModelContainer;

struct ARAGameTimerWidgetParam : GameTimerWidgetBaseParam {};

// The countdown of a timed arrows-away level on the "ara_level_timer" clock: it starts at the
// first executed tap, ticks into the level, pauses for pop-ups and the background and stops at
// the win; a loss holds it until extra time restarts it. The HUD countdown is set up for every
// level and stays hidden on an untimed one.
class ARAGameTimerWidget final : public GameTimerWidgetBase<ARAGameTimerWidgetParam, ARAWinLevelCommand::Result, ARALoseLevelCommandResult> {
public:
    static constexpr const char* LevelTimerId = "ara_level_timer";
    static constexpr const char* FreezeTimerId = "ara_level_freeze_timer";
    static constexpr const char* TemplateKey = "ArrowsAway/Timer";

    const char* LevelTimerName() const override { return LevelTimerId; }
    const char* FreezeTimerName() const override { return FreezeTimerId; }

    void Setup(ARAModelContainer* modelContainer);
    // The player played on after a loss: the clock counts again once no window is open.
    void ContinueAfterPlayOn() {
        ReleaseLossHold();
        Resume();
    }

    // Raised when time runs out: first before the level and the HUD read 0, then after.
    engine::Signal<>& OnLevelTimerExpiring() { return _expiring; }
    engine::Signal<>& OnLevelTimerComplete() { return _complete; }

protected:
    void InitializeResultHandlers(CommandResultDispatcher& dispatcher) override;
    void TimeRunningOut() override { _expiring.Emit(); }
    void TimeRanOut() override { _complete.Emit(); }

    VTCommand<>* GetStartLevelCommand() override;
    VTCommand<>* GetTimerFinishedCommand() override;
    VTCommand<>* GetOnTickCommand(ITimerService::TimeSpan remainingTime) override;
    VTCommand<>* GetTimeFreezeEndedCommand() override { return nullptr; }

private:
    engine::Signal<> _expiring;
    engine::Signal<> _complete;
};

}  // namespace parlor::arrowsaway
