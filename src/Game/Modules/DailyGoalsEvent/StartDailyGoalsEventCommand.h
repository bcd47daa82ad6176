#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsCommand.h"
#include "Game/Modules/PersonalEvents/PersonalEventData.h"

namespace parlor {

class DGEEventConfig;
class DGEGoalConfig;
class LevelProgressionDataProvider;

struct StartDailyGoalsEventCommandParams {
    const DGEEventConfig* EventConfig = nullptr;
    // The joined run.
    PersonalEventData EventData;
    PARLOR_COMMAND_PARAMS(StartDailyGoalsEventCommandParams, EventConfig, EventData.StartTime)
};

// Creates the goals of a joined daily-goals run: up to four goals from the event's pool, slot by
// slot from their buckets, among the goals the player qualifies for, drawn by weight, and spread
// over different mini-games.
class StartDailyGoalsEventCommand final : public DailyGoalsCommand<StartDailyGoalsEventCommandParams> {
public:
    static constexpr const char* AlreadyCreatedMessage = "Can't start event. Event container already created";
    static constexpr const char* NoConfigMessage = "No event config provided";

    // A uniform whole number in [0, total) for a total above 0.
    using RandomSource = std::function<std::int32_t(std::int32_t total)>;

    using DailyGoalsCommand::DailyGoalsCommand;
    void Init(ContextBase& context) override;

    // The engine's shared generator unless replaced.
    void SetRandomSource(RandomSource source) { _random = std::move(source); }

    // One config by weight: none from an empty list, the only one without a draw, else the first
    // whose running sum of weights passes the drawn number (the last when every weight is 0).
    static const DGEGoalConfig* DrawByWeight(const std::vector<const DGEGoalConfig*>& configs, const RandomSource& random);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    bool Qualifies(const DGEGoalConfig& config) const;

    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    RandomSource _random;
};

PARLOR_COMMAND_EXTENSIONS(StartDailyGoalsEventCommand)

}  // namespace parlor
