#pragma once

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"

namespace parlor {

class ConfigService;
class GeneralPersonalEventDataProvider;

// A development command: replaces the save with a new one that keeps the old save's UTC offset.
// Refuses in a release build, and without a start config (the old save would be gone with no
// new one to take its place).
class ResetGameCommand final : public VTCommand<VTCommand<>::Params> {
public:
    static constexpr const char* ReleaseBuildMessage = "Can't reset in release build.";
    static constexpr const char* NoStartConfigMessage = "No start config to start a new game with.";

    using VTCommand::VTCommand;
    void Init(ContextBase& context) override;
    void UpdateContainers() override {}

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    GeneralPersonalEventDataProvider* _generalPersonalEventDataProvider = nullptr;
    ConfigService* _configService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(ResetGameCommand)

}  // namespace parlor
