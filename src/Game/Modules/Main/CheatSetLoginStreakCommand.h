#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"

namespace parlor {

class GameMetaModelContainer;

struct CheatSetLoginStreakCommandParams {
    std::int32_t StreakCount = 0;
    PARLOR_COMMAND_PARAMS(CheatSetLoginStreakCommandParams, StreakCount)
};

// A development command: sets the login streak and counts today as its last login, so the next
// update on the same day refuses and the next day continues from the value set.
class CheatSetLoginStreakCommand final : public GameMetaCommand<CheatSetLoginStreakCommandParams> {
public:
    static constexpr const char* NegativeMessage = "Streak must be non-negative";
    static constexpr const char* NoSaveMessage = "No save to set the streak in.";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

};

PARLOR_COMMAND_EXTENSIONS(CheatSetLoginStreakCommand)

}  // namespace parlor
