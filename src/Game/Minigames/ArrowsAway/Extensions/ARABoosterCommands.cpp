/*
 * Ties booster command names to small factories for arrows away's commands. Register runs no
 * command: each lambda fetches its command from the service it is called with. The eraser and
 * extra-time entries also use the call's arguments; the others ignore them.
 */
#include "Game/Minigames/ArrowsAway/Extensions/ARABoosterCommands.h"

#include "Game/Minigames/ArrowsAway/Commands/ARAAddExtraTimeCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAEraserBoosterCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAHintCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAMagicWandBoosterCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAResetAttemptsCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAShowGridCommand.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"

namespace parlor::arrowsaway {

// The lambdas capture nothing, so no entry depends on an object that was alive at registration.
void ARABoosterCommands::Register(BoosterDispatchService& dispatch) {
    using Args = BoosterGameCommandArgs;
    // The string is the lookup key, so it has to stay as the booster table spells it even if the
    // C++ class is renamed. The command comes back by reference, so the caller does not take
    // ownership.
    dispatch.RegisterGameCommand("ARAHintCommand", [](CommandService& service, const Args&) -> VTCommand<>& {
        return ARAHintCommandExtensions::GetARAHintCommand(service);
    });
    dispatch.RegisterGameCommand("ARAShowGridCommand", [](CommandService& service, const Args&) -> VTCommand<>& {
        return ARAShowGridCommandExtensions::GetARAShowGridCommand(service);
    });
    dispatch.RegisterGameCommand("ARAResetAttemptsCommand", [](CommandService& service, const Args&) -> VTCommand<>& {
        return ARAResetAttemptsCommandExtensions::GetARAResetAttemptsCommand(service);
    });
    // The cast also gives null when no data was sent, so the command sees a single form of "no
    // pick".
    dispatch.RegisterGameCommand("ARAEraserBoosterCommand", [](CommandService& service, const Args& args) -> VTCommand<>& {
        // Data of another type is no pick.
        return ARAEraserBoosterCommandExtensions::GetARAEraserBoosterCommand(
            service, std::dynamic_pointer_cast<ARAEraserBoosterAdditionalData>(args.AdditionalData));
    });
    dispatch.RegisterGameCommand("ARAMagicWandBoosterCommand", [](CommandService& service, const Args&) -> VTCommand<>& {
        return ARAMagicWandBoosterCommandExtensions::GetARAMagicWandBoosterCommand(service);
    });
    // The seconds are read on each call, so the amount is not fixed at registration.
    dispatch.RegisterGameCommand("ARAAddExtraTimeCommand", [](CommandService& service, const Args& args) -> VTCommand<>& {
        return ARAAddExtraTimeCommandExtensions::GetARAAddExtraTimeCommand(service, args.AddedSeconds);
    });
}

}  // namespace parlor::arrowsaway
