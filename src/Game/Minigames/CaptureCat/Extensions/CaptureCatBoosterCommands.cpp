/*
 * Connects booster names to capture cat's commands. Register gives the dispatch one function per
 * name; when called with a command service and the booster's arguments, the function picks out the
 * arguments its command needs and returns that command. The functions capture nothing, so they do
 * not depend on anything in Register staying alive.
 */
#include "Game/Minigames/CaptureCat/Extensions/CaptureCatBoosterCommands.h"

#include "Game/Minigames/CaptureCat/Commands/AddExtraTimeCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPBalloonBoosterCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPMagnetBoosterCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeCommand.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"

namespace parlor::capturecat {

void CaptureCatBoosterCommands::Register(BoosterDispatchService& dispatch) {
    using Args = BoosterGameCommandArgs;
    dispatch.RegisterGameCommand("AddExtraTimeCommand", [](CommandService& service, const Args& args) -> VTCommand<>& {
        // The command takes its seconds as a float, hence the cast.
        return AddExtraTimeCommandExtensions::GetAddExtraTimeCommand(service, static_cast<float>(args.AddedSeconds));
    });
    dispatch.RegisterGameCommand("ZKPTimeFreezeCommand", [](CommandService& service, const Args& args) -> VTCommand<>& {
        return ZKPTimeFreezeCommandExtensions::GetZKPTimeFreezeCommand(service, args.DurationSeconds);
    });
    // Data of another kind is no pick of a cat or a block.
    dispatch.RegisterGameCommand("ZKPBalloonBoosterCommand", [](CommandService& service, const Args& args) -> VTCommand<>& {
        // The cast yields null when the data is absent or of another type, and the command is then
        // requested with null data.
        return ZKPBalloonBoosterCommandExtensions::GetZKPBalloonBoosterCommand(
            service, std::dynamic_pointer_cast<ZKPBalloonBoosterAdditionalData>(args.AdditionalData));
    });
    dispatch.RegisterGameCommand("ZKPMagnetBoosterCommand", [](CommandService& service, const Args& args) -> VTCommand<>& {
        // Balloon data sent under this name also becomes null here, as the cast accepts magnet
        // data only.
        return ZKPMagnetBoosterCommandExtensions::GetZKPMagnetBoosterCommand(
            service, std::dynamic_pointer_cast<ZKPMagnetBoosterAdditionalData>(args.AdditionalData));
    });
}

}  // namespace parlor::capturecat
