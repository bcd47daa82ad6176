#pragma once

#include <memory>

#include "Game/Core/Views/GameTimerWidgetBase.h"
#include "Game/Minigames/CaptureCat/Commands/LoseCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/WinCaptureCatLevelCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeCommand.h"
#include "engine/core/Signal.h"

namespace parlor::capturecat {

class CaptureCatModelContainer;

struct ZKPGameTimerWidgetParam : GameTimerWidgetBaseParam {};

// A timed capture-cat level's clock: it starts at the player's first block interaction, writes
// the time left into the level through the timer command, and a time-freeze parks it behind the
// freeze countdown. Extra time bought during a freeze ends the freeze first.
class ZKPGameTimerWidget final
    : public GameTimerWidgetBase<ZKPGameTimerWidgetParam, WinCaptureCatLevelCommand::Result, LoseCaptureCatLevelCommand::Result> {
public:
    static constexpr const char* LevelTimerId = "zkp_level_timer";
    static constexpr const char* FreezeTimerId = "zkp_freeze_timer";

    const char* LevelTimerName() const override { return LevelTimerId; }
    const char* FreezeTimerName() const override { return FreezeTimerId; }

    void Setup(std::shared_ptr<CaptureCatModelContainer> modelContainer);
    // Starts the level countdown from the level's remaining time; an untimed level, or a clock
    // that runs, is paused or frozen, is left as it is.
    void StartLevel();
    using GameTimerWidgetBase::Freeze;
    void Freeze(const ZKPTimeFreezeCommand::Result& result);

    // The level countdown ran out: first before its final zero update, then last of all.
    engine::Signal<>& OnLevelTimerExpiringEvent() { return _expiring; }
    engine::Signal<>& OnLevelTimerCompleteEvent() { return _complete; }

protected:
    void InitializeResultHandlers(CommandResultDispatcher& dispatcher) override;
    void TimeRunningOut() override { _expiring.Emit(); }
    void TimeRanOut() override { _complete.Emit(); }

    VTCommand<>* GetStartLevelCommand() override { return nullptr; }
    VTCommand<>* GetTimerFinishedCommand() override;
    VTCommand<>* GetOnTickCommand(ITimerService::TimeSpan remainingTime) override;
    VTCommand<>* GetTimeFreezeEndedCommand() override;

private:
    // Held so that the level the clock writes into outlives it.
    std::shared_ptr<CaptureCatModelContainer> _modelContainer;
    engine::Signal<> _expiring;
    engine::Signal<> _complete;
};

}  // namespace parlor::capturecat
