#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

class ConfigService;
class LevelProgressionDataProvider;

// The rate-us gate after a win: accepted once enough levels are won and the mini-game being
// played is far enough along; running it records a showing. The win popups ask it, run it and
// open the rate-us popup.
class ShowRateUsCommand final : public GameMetaCommand<VTCommand<>::Params> {
public:
    static constexpr const char* DisabledMessage = "Rate Us feature is disabled";
    static constexpr const char* NativeShownMessage = "Native review already shown \xE2\x80\x94 permanently suppressed";
    static constexpr const char* LevelIndexTooLowMessage = "Level index in sequence too low for rate us trigger";
    static constexpr const char* NoSaveMessage = "No save to show the rate-us prompt from.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(ShowRateUsCommand)

}  // namespace parlor
